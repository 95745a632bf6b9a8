#include "support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

namespace Bramblewick::Samples {
namespace {

// The other tests start the app inside a fixture, which would hide anything that only the fixture sets up.
TEST(SampleProgramTest, ItStartsInAFolderOfItsOwnAndEndsCleanlyOnASignal) {
    const TemporaryFolder home;
    // The offscreen graphics driver leaks when it is unloaded, and can then no longer be named in a suppression.
    const std::string command = fmt::format(
        "echo $$; ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen XDG_DATA_HOME='{0}' XDG_CACHE_HOME='{0}' "
        "exec '{1}' --assets '{2}/assets' 2>&1",
        home.Path().string(), SAMPLES_PROGRAM, BRAMBLEWICK_SOURCE_DIR);
    FILE* output = popen(command.c_str(), "r");
    std::array<char, 4096> line{};
    ASSERT_TRUE(output && std::fgets(line.data(), line.size(), output));
    const pid_t process = std::stoi(line.data());

    std::string log;
    while (std::fgets(line.data(), line.size(), output)) {
        log += line.data();
        if (std::string_view(line.data()).find("Attempting to identify user") != std::string_view::npos) {
            kill(process, SIGTERM);
        }
    }

    EXPECT_EQ(pclose(output), 0) << log;
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("\\[(error|exception)\\]")));
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "bramblewick-samples" / "preferences.db"));
}

} // namespace
} // namespace Bramblewick::Samples
