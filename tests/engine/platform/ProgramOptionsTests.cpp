/*
 * Checks that command-line arguments become program options or help text, and that a bad one
 * raises an error naming it on a single line.
 */
#include "engine/platform/ProgramOptions.h"

namespace Bramblewick {
namespace {

using namespace testing;

auto Parse(std::vector<const char*> arguments) {
    // The parser expects the program's name first, as in argv.
    arguments.insert(arguments.begin(), "bramblewick");
    return ParseProgramOptions("A game", arguments);
}

TEST(ProgramOptionsTest, ReadsEveryOption) {
    // std::get throws if the result is the help text, so a wrong kind of result fails the test.
    const auto options = std::get<ProgramOptions>(
        Parse({"--data-dir", "saves", "--assets", BRAMBLEWICK_SOURCE_DIR "/tests/assets", "--window=360x640",
               "--server", "http://127.0.0.1:9/api/", "bramblewick://invite?id=1"}));
    EXPECT_THAT(options, FieldsAre("saves", BRAMBLEWICK_SOURCE_DIR "/tests/assets", Vec2i(360, 640),
                                   "http://127.0.0.1:9/api/", "bramblewick://invite?id=1"));
    EXPECT_THAT(std::get<HelpText>(Parse({"--help"})).Text, HasSubstr("--data-dir"));
}

TEST(ProgramOptionsTest, ABadOptionIsNamedInOneLine) {
    const std::vector<const char*> cases[] = {
        {"--colour"},
        {"--window"},
        {"--window", "540"},
        {"--window", "0x960"},
        {"--window", "540x99999999999"},
        {"--server", "http://127.0.0.1/"},
        {"--server", "file:///api/"},
        {"--assets", "/no/such/folder"},
    };
    // The first argument of each case is the option the message must name, whether its value is
    // missing, malformed, zero, too large or points nowhere.
    for (const auto& arguments : cases) {
        EXPECT_THAT([&] { Parse(arguments); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))));
    }
}

} // namespace
} // namespace Bramblewick
