/*
 * Runs the release builds as child processes on a virtual display, and judges their command line
 * by exit code, output and error text alone. With and WithoutDisplay build a command, and
 * ExpectRefusal runs one that has to fail. The suites at the end run each test once for each of
 * the two programs.
 */
#include "e2e/programs/VirtualDesktop.h"
#include "engine/platform/Files.h"
#include "support/engine/EngineTest.h"

#include <csignal>

namespace Bramblewick {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

// The parameter is the executable's file name, which is also the name of its default data folder.
class CommandLineTest : public testing::TestWithParam<const char*> {
protected:
    [[nodiscard]] ChildProcess::Command With(std::vector<std::string> arguments) const {
        return Desktop.CommandFor(GetParam(), std::move(arguments));
    }

    static ChildProcess::Command WithoutDisplay(ChildProcess::Command command) {
        command.Environment.erase("DISPLAY");
        return command;
    }

    // A refusal ends with a failure code, prints nothing to the standard output and writes one
    // line of errors. Ending with a newline and holding just one newline together prove the single
    // line. Wait comes first, so that the texts are complete when they are read.
    static void ExpectRefusal(const ChildProcess::Command& command, const std::string& cause) {
        SCOPED_TRACE(testing::PrintToString(command.Arguments));
        ChildProcess program(command);
        EXPECT_EQ(program.Wait(), EXIT_FAILURE);
        EXPECT_EQ(program.Output(), "");
        EXPECT_THAT(program.Errors(), AllOf(HasSubstr(cause), EndsWith("\n")));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }

    VirtualDesktop Desktop;
};

TEST_P(CommandLineTest, HelpListsTheOptionsAndNeedsNoDisplay) {
    ChildProcess program(WithoutDisplay(With({"--help"})));
    EXPECT_EQ(program.Wait(), EXIT_SUCCESS);
    EXPECT_THAT(program.Output(), AllOf(HasSubstr("--data-dir DIR"), HasSubstr("--assets DIR"),
                                        HasSubstr("--window WxH"), HasSubstr("--server URL")));
    EXPECT_EQ(program.Errors(), "");
}

TEST_P(CommandLineTest, WhatPreventsAStartIsNamedInOneLine) {
    // Commands run in Home, so the relative names in the cases below mean these entries. "nowhere"
    // is left out on purpose, and "file/data" cannot be created because "file" is not a folder.
    Files::CreateFolder(Desktop.Home() / "empty");
    Files::Write(Desktop.Home() / "file", "");
    copy(EngineTest::SourceFolder() / "assets", Desktop.Home() / "damaged", std::filesystem::copy_options::recursive);
    // Cut off in the middle of an array, so that parsing this one template fails while the rest of
    // the copy is whole.
    Files::Write(Desktop.Home() / "damaged/templates/Ui/Canvas.json", "{\"components\": [");

    const std::pair<ChildProcess::Command, std::string> cases[] = {
        {With({"--colour"}), "--colour"},
        {With({"--data-dir"}), "--data-dir"},
        {With({"--window", "big"}), "--window: \"big\""},
        {With({"--server", "http://127.0.0.1/"}), "--server: \"http://127.0.0.1/\""},
        {With({"--assets", "nowhere"}), "--assets: \"nowhere\""},
        {With({"--assets", "empty"}), "empty/"},
        {With({"--assets", "damaged"}), "Ui/Canvas"},
        {With({"--data-dir", "file/data"}), "file/data"},
        {WithoutDisplay(With({})), "No display"},
    };
    for (const auto& [command, cause] : cases) {
        ExpectRefusal(command, cause);
    }
}

TEST_P(CommandLineTest, StartsFromAnyFolderAndKeepsItsDataFolderToItself) {
    ChildProcess first(With({}));
    Desktop.AwaitWindowOf(first);
    const std::filesystem::path data = Desktop.Home() / ".local/share" / GetParam();
    EXPECT_TRUE(exists(data / "preferences.db"));

    // The second start names explicitly the folder that the first one uses by default. The first
    // has to be running still, or there would be no conflict.
    ExpectRefusal(With({"--data-dir", data}), "Another copy of the program is using the data folder");

    // The refused start must not have disturbed the first, which also has to end with success on
    // SIGTERM.
    EXPECT_FALSE(first.HasEnded());
    EXPECT_EQ(first.Stop(SIGTERM), EXIT_SUCCESS) << first.Errors();
}

INSTANTIATE_TEST_SUITE_P(Game, CommandLineTest, testing::Values("bramblewick"));
INSTANTIATE_TEST_SUITE_P(Samples, CommandLineTest, testing::Values("bramblewick-samples"));

} // namespace
} // namespace Bramblewick
