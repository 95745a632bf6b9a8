/*
 * Checks that preferences outlive restarts, a killed process, damaged files and a locked database.
 * Restart puts a new runtime over the same data folder, and values set through Preferences reach
 * the file when a frame runs or the runtime ends. Log messages gather in one list for the whole
 * test, so the final expectations cover every restart in it. The crash test forks a writer, which
 * needs the folder to itself, so the parent gives up its own runtime before each round.
 */
#include "engine/data/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

namespace Bramblewick {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// These tests decide for themselves when a runtime exists, since some hand the data folder to another process.
class PreferencesTest : public testing::Test {
protected:
    void Restart() {
        // emplace destroys the old runtime before it builds the next, so the old one has finished
        // with the folder by the time the new one starts.
        _runtime.emplace(RuntimeSettings{.DataFolder = _data});
        _listener = Log::OnMessage().Subscribe([this](const LogMessage& message) { _logged.push_back(message.Text); });
    }

    /// Saves ever-growing numbers in two keys until it is killed, and writes to `started` after its first frame.
    [[noreturn]] void WritePairsForever(int started) noexcept {
        Restart();
        for (bool isFirst = true;; isFirst = false) {
            // Counting goes on from the stored number, so each round starts where the last one was
            // cut off.
            const int next = Preferences::GetInt("count") + 1;
            Preferences::SetInt("count", next);
            Preferences::SetString("text", TextFor(next));
            _runtime->RunFrame(0);
            if (isFirst && write(started, "!", 1) != 1) {
                std::abort();
            }
        }
    }

    void KillAWriterAfter(std::chrono::microseconds delay) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child must not return from this call, or a second process would carry on with
            // the rest of the test.
            WritePairsForever(ends[1]);
        }
        // The parent has to close its copy of the writing end. Otherwise a child that died early
        // would leave the read below waiting for ever, since a pipe ends only when all its writers
        // are gone.
        close(ends[1]);
        const FileDescriptor started(ends[0]);
        char sign = 0;
        // This waits for the child's first frame, so at least one new pair is saved before the
        // kill.
        EXPECT_EQ(read(started.Get(), &sign, 1), 1);
        usleep(delay.count());
        kill(writer, SIGKILL);
        // Once the child has been reaped, its file locks are gone and the folder can be opened
        // again.
        waitpid(writer, nullptr, 0);
    }

    // The number at the end makes each text unique: 27 gives 20,000 times "b" and then "27". A
    // text from one save can't pass for that of another.
    static std::string TextFor(int count) { return std::string(20'000, 'a' + count % 26) + std::to_string(count); }

    TemporaryFolder _folder;
    std::filesystem::path _data = _folder.Path() / "data";
    std::filesystem::path _file = _data / "preferences.db";
    std::vector<std::string> _logged;
    std::optional<Runtime> _runtime;
    Subscription _listener;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRestarts) {
    // The s suffix keeps what follows the zero byte; a plain literal would end there.
    const std::string awkward = "'); DROP TABLE preferences;\0ж"s;
    Restart();
    Preferences::SetString("digits", "007");
    Preferences::SetString("empty", "");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("number", -5);
    Preferences::SetInt("gone", 1);
    // The frame saves "gone" first, so the deletion has to remove a stored value and not merely a
    // pending one.
    _runtime->RunFrame(0);
    Preferences::DeleteKey("gone");

    Restart();
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    // Text isn't converted on the way out: "007" read as a number yields the default 3, not 7.
    EXPECT_EQ(Preferences::GetInt("digits", 3), 3);
    EXPECT_EQ(Preferences::FindString("empty"), "");
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::FindInt("number"), -5);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // Deleting and setting in the same frame must take effect in that order, or "number" would
    // vanish too.
    Preferences::DeleteAll();
    Preferences::SetInt("number", -5);

    Restart();
    EXPECT_FALSE(Preferences::HasKey("digits"));
    EXPECT_TRUE(Preferences::HasKey("number"));
}

TEST_F(PreferencesTest, AProcessKilledAtAnyMomentLeavesAMatchingPair) {
    // The fixed seed repeats the same delays in each run, from 0 to 19,999 microseconds.
    std::mt19937 random(1);
    int before = 0;
    for (int round = 0; round < 25; ++round) {
        KillAWriterAfter(std::chrono::microseconds(random() % 20'000));
        Restart();
        const int count = Preferences::GetInt("count");
        EXPECT_GT(count, before);
        // Comparing inside EXPECT_TRUE keeps two texts of 20,000 characters out of a failure
        // message.
        EXPECT_TRUE(Preferences::GetString("text") == TextFor(count)) << "in round " << round;
        before = count;
        _runtime.reset();
    }
    EXPECT_THAT(_logged, ElementsAre());
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideWhole) {
    Restart();
    Preferences::SetString("text", TextFor(1));
    _runtime.reset();
    // The file is read only after the runtime has ended, when the text has been saved to it.
    const std::string sound = Files::Read(_file).value();

    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2)}) {
        Files::Write(_file, damaged);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("text"));
        Preferences::SetInt("after", 1);
        Restart();
        EXPECT_TRUE(Preferences::HasKey("after"));
        _runtime.reset();
        // The file set aside must equal the damaged one byte for byte, and the rising number keeps
        // the second from replacing the first.
        EXPECT_TRUE(Files::Read(_file.string() + ".damaged-" + std::to_string(++number)) == damaged);
    }
    EXPECT_THAT(_logged, ElementsAre(HasSubstr("preferences.db.damaged-1"), HasSubstr("preferences.db.damaged-2")));
}

TEST_F(PreferencesTest, AFailedCommitIsLoggedOnceAndMadeUpFor) {
    Restart();
    Preferences::SetInt("number", 1);
    sqlite3* outsider = nullptr;
    sqlite3_open(_file.c_str(), &outsider);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so both frames below fail to commit, yet
    // only one message may be logged.
    ASSERT_EQ(sqlite3_exec(outsider, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    _runtime->RunFrame(0);
    _runtime->RunFrame(0);
    // Closing the connection rolls its transaction back and frees the lock, which lets the value
    // be saved after all.
    sqlite3_close(outsider);

    Restart();
    EXPECT_EQ(Preferences::GetInt("number"), 1);
    EXPECT_THAT(_logged, ElementsAre(HasSubstr("database is locked")));
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrCannotBeWrittenIsRefused) {
    Restart();
    const auto open = [] { Preferences::Open(); };
    {
        const DataFolderLock otherCopy(_data);
        EXPECT_THAT(open, ThrowsMessage<FileError>(HasSubstr("Another copy of the program")));
        EXPECT_FALSE(Files::Exists(_file));
    }
    // A plain file where the folder should be defeats writing whatever rights the user has, which
    // a change of permissions would not do for root.
    Files::Delete(_data);
    Files::Write(_data, "a file in the folder's place");
    EXPECT_THAT(open, ThrowsMessage<FileError>(HasSubstr("Cannot write to the data folder " + _data.string())));
}

} // namespace
} // namespace Bramblewick
