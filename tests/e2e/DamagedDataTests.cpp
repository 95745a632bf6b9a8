/*
 * Damages what the game and its server keep on disk, one thing at a time, and checks that a launch
 * still succeeds and loses no more than expected. SetUp plays once, notes the progress shown and
 * backs up the data folder and the database. Each case then calls RestoreFiles, does its damage,
 * enters the game and compares the new progress with the noted one. RestoreFiles leaves game and
 * server stopped, and EnterGame starts both, so damage belongs between the two.
 */
#include "backend/core/facade/Fernhold.h"
#include "e2e/LongRun.h"
#include "engine/core/Clock.h"
#include "engine/data/PreferenceFile.h"
#include "engine/data/Serialize.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scenes.h"
#include "game/popups/OutOfEnergyPopup.h"
#include "game/rating/RateUsMethods.h"
#include "game/startup/Launch.h"
#include "merge/model/tasks/TaskController.h"
#include "net/connector/queue/QueueExecutor.h"
#include "support/game/LaunchTest.h"

#include <sys/fsuid.h>

#include <random>

namespace Bramblewick {
namespace {

namespace fs = std::filesystem;
using namespace MergePackage;
using FernholdApi::Fernhold;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

enum class Damage { Truncated, Emptied, Garbage };

EnumTable DescribeEnum(Damage) {
    return {"Truncated", "Emptied", "Garbage"};
}

constexpr std::array AllDamage{Damage::Truncated, Damage::Emptied, Damage::Garbage};

// Garbage keeps the length and replaces every byte, with a fixed seed so that each run gets the
// same bytes. Truncated keeps the first half, so 101 bytes become 50, and Emptied keeps none.
std::string Damaged(std::string bytes, Damage damage) {
    if (damage == Damage::Garbage) {
        std::ranges::generate(bytes, [random = std::mt19937(1)]() mutable { return static_cast<char>(random()); });
    } else {
        bytes.resize(damage == Damage::Truncated ? bytes.size() / 2 : 0);
    }
    return bytes;
}

void DamageFile(const fs::path& file, Damage damage) {
    Files::Write(file, Damaged(Files::Read(file).value(), damage));
}

/// While it lives, this thread may not write to the folder, even when it is root's.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        // The permissions go first, while this thread still has the right to change them. Without
        // the change of user below, root would write regardless of them.
        fs::permissions(_folder, AnyWrite, fs::perm_options::remove);
        _user = setfsuid(Nobody);
    }
    ~ReadOnlyFolder() {
        // The user comes back first, because the borrowed one may not change the folder's
        // permissions.
        setfsuid(_user);
        fs::permissions(_folder, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    static constexpr uid_t Nobody = 65534;
    static constexpr fs::perms AnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

    fs::path _folder;
    uid_t _user = 0;
};

/// Plays a little and quits. Every case then starts from a copy of what that left on disk.
class DamagedDataTest : public LaunchTest {
protected:
    /// What the running game shows of each thing that it stores, by the name under which it does so.
    using Progress = std::map<std::string, std::string>;

    static constexpr const char* Account = "account";

    void SetUp() override {
        Start();
        AcceptTerms();
        WaitForGame();
        Play();
        Settle();
        // Progress is read from the running game, so this has to come before Quit.
        _played = ReadProgress();
        // With the server gone, this batch of events stays in the store of requests.
        Server.Stop();
        FlushEvents();
        Quit();
        // The copies are made after the game and the server have stopped, so neither is writing to
        // the files.
        fs::copy(DataFolder(), Backup(DataFolder()), fs::copy_options::recursive);
        fs::copy(Server.DatabaseFile(), Backup(Server.DatabaseFile()));
    }

    /// The program is started step by step here, as a damaged folder may stop it.
    void OnRestarted() override {}

    // Both writers are stopped before their files are replaced. The folder is removed first, so
    // that files made by the previous case, such as a preferences file set aside, don't reach the
    // next one.
    void RestoreFiles() {
        Quit();
        Server.Stop();
        fs::remove_all(DataFolder());
        fs::copy(Backup(DataFolder()), DataFolder(), fs::copy_options::recursive);
        fs::copy(Backup(Server.DatabaseFile()), Server.DatabaseFile(), fs::copy_options::overwrite_existing);
    }

    void EnterGame() {
        Server.Start();
        Restart();
        // OnRestarted does nothing in this fixture, so the preferences have to be opened here,
        // before Start.
        Preferences::Open();
        Start();
        ASSERT_TRUE(WaitUntil([this] {
            // The terms show up only when the launch needs them again, so they are tapped if they
            // appear and not waited for.
            if (Player::CanTap("Terms//Accept")) {
                Hand.Tap("Terms//Accept");
            }
            RunFrame(0.1f);
            return Scenes::IsLoaded("GameScene") && !Scenes::IsLoaded(LoadingSceneName);
        }));
        Settle();
    }

    // Names in `lost` are not compared at all, so a thing listed there may be lost or kept.
    void ExpectProgressKeptExcept(const std::set<std::string>& lost) {
        for (const auto& [name, value] : ReadProgress()) {
            if (!lost.contains(name)) {
                EXPECT_EQ(value, _played.at(name)) << name;
            }
        }
    }

    /// Every damage to everything takes minutes, so except in a long run the kinds take turns.
    std::vector<Damage> NextDamage() {
        if (IsLongRun()) {
            return {AllDamage.begin(), AllDamage.end()};
        }
        // The turns give Truncated, Emptied, Garbage and then Truncated again. The counter lives
        // in the fixture, so every test begins with Truncated.
        return {AllDamage[_turn++ % AllDamage.size()]};
    }

    fs::path PreferencesFile() const { return DataFolder() / "preferences.db"; }

private:
    static fs::path Backup(const fs::path& path) { return path.string() + ".backup"; }

    // Gives the stored things values that a new game would not have, so that a loss shows up in
    // the comparison.
    void Play() {
        DeliverNext(2);
        Merge().UpdateCurrency(CurrencyName::Coins, 500, "test");
        Give("Timber__3");
        Preferences::SetString(TaskController::SAVE_DATA_KEY, R"(["bought"])");
        Preferences::SetString(OutOfEnergyPopup::SAVE_DATA_KEY, ToJson(Clock::Now()));
        RateUsMethods::Get()->GetPersistedData()->Set(std::make_shared<MiscUserState>());
        Runtime::Current().OnFocusChanged.Raise(false);
    }

    static Progress ReadProgress() {
        std::string board;
        for (const CellPtr& cell : Merge().MergeModel().GetBoard()) {
            // An empty cell still leaves a dot, so an item that moved changes the text as much as
            // one that vanished.
            board += cell->Item() ? cell->Item()->Config().Key + " " : ". ";
        }
        // The entries carry the keys of the preferences, so a test can pass the key it damaged
        // straight on as the name of what may be lost. The account is the exception, as its id
        // comes from the request queue.
        Progress progress{{BootManager::BoardStateKey, board},
                          {PlayerState::PreferenceKey, fmt::format("{0} coins", Coins())},
                          {Account, std::to_string(Fernhold::Instance()->QueueExecutor()->UserId)}};
        for (const std::string key :
             {WorldController::WorldStateKey, TaskController::SAVE_DATA_KEY, OutOfEnergyPopup::SAVE_DATA_KEY}) {
            progress[key] = Preferences::GetString(key);
        }
        return progress;
    }

    Progress _played;
    std::size_t _turn = 0;
};

TEST_F(DamagedDataTest, ADamagedPreferenceCostsOnlyWhatItHeld) {
    ExpectError("Cannot read");
    const PreferenceFile::Values stored = PreferenceFile(PreferencesFile()).Load();
    // Makes sure that the loop below has the main records to damage.
    ASSERT_TRUE(stored.contains(BootManager::BoardStateKey) && stored.contains(WorldController::WorldStateKey));
    for (const auto& [key, value] : stored) {
        // Whatever type the value had, it goes back as text, so a number is damaged in its type as
        // well.
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        for (const Damage damage : NextDamage()) {
            SCOPED_TRACE(key + " " + EnumName(damage));
            RestoreFiles();
            PreferenceFile file(PreferencesFile());
            file.Load();
            file.Store({{key, Damaged(text, damage)}});
            // A failed ASSERT leaves only the function it stands in, so this macro is needed to
            // end the test too.
            ASSERT_NO_FATAL_FAILURE(EnterGame());
            ExpectProgressKeptExcept({key});
        }
    }
}

TEST_F(DamagedDataTest, ADamagedRecordFileCostsNeitherProgressNorTheAccount) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder())) {
        // An empty file has nothing to damage, and the preferences have tests of their own.
        if (entry.is_regular_file() && entry.file_size() > 0 && entry.path() != PreferencesFile()) {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no fixed order. Sorting gives each file the same kind of damage in
    // every run.
    std::ranges::sort(files);
    ASSERT_THAT(files, testing::IsSupersetOf({DataFolder() / "device-id", DataFolder() / "fernhold/player"}));
    for (const fs::path& file : files) {
        for (const Damage damage : NextDamage()) {
            SCOPED_TRACE(file.string() + " " + EnumName(damage));
            RestoreFiles();
            DamageFile(file, damage);
            ASSERT_NO_FATAL_FAILURE(EnterGame());
            ExpectProgressKeptExcept({});
        }
    }
}

TEST_F(DamagedDataTest, ADamagedPreferencesFileStartsANewGameOnTheOldAccount) {
    ExpectError("it was set aside");
    for (const Damage damage : AllDamage) {
        SCOPED_TRACE(EnumName(damage));
        RestoreFiles();
        DamageFile(PreferencesFile(), damage);
        ASSERT_NO_FATAL_FAILURE(EnterGame());
        // The account is missing from this list, so it must survive the loss of all preferences.
        ExpectProgressKeptExcept({BootManager::BoardStateKey, PlayerState::PreferenceKey,
                                  WorldController::WorldStateKey, TaskController::SAVE_DATA_KEY,
                                  OutOfEnergyPopup::SAVE_DATA_KEY});
        // An emptied file is not set aside. The number stays 1 in every round because RestoreFiles
        // clears the folder.
        EXPECT_EQ(Files::Exists(PreferencesFile().string() + ".damaged-1"), damage != Damage::Emptied);
    }
}

TEST_F(DamagedDataTest, ADamagedServerDatabaseIsNamedAndAnEmptyOneCostsOnlyTheAccount) {
    constexpr std::size_t PageSize = 4096;
    const std::string sound = Files::Read(Server.DatabaseFile()).value();
    // This one opens, and fails only when the table of users is read.
    const std::string badPage = std::string(sound).replace(PageSize, PageSize, PageSize, 'x');
    for (const std::string& bytes : {Damaged(sound, Damage::Truncated), Damaged(sound, Damage::Garbage), badPage}) {
        Files::Write(Server.DatabaseFile(), bytes);
        EXPECT_THAT([this] { Server.Start(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("server.db is damaged"), Not(HasSubstr("\n")))));
        // A start that fails must leave the damaged file exactly as it found it.
        EXPECT_TRUE(Files::Read(Server.DatabaseFile()) == bytes);
    }

    ExpectError("unknown username");
    // An empty file starts as a database without users. The client's login is then refused, while
    // the progress in its own folder remains.
    DamageFile(Server.DatabaseFile(), Damage::Emptied);
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ExpectProgressKeptExcept({Account});
}

TEST_F(DamagedDataTest, AFolderThatCannotBeWrittenIsNamedOrDoneWithout) {
    // Ends the running game without opening the preferences, so that the next attempt to open them
    // meets the closed folder.
    Restart();
    {
        const ReadOnlyFolder readOnly(DataFolder());
        EXPECT_THAT(Preferences::Open,
                    ThrowsMessage<FileError>(AllOf(HasSubstr(DataFolder().string()), Not(HasSubstr("\n")))));
    }
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ExpectProgressKeptExcept({});

    // With a file in its place, not even root can make the folder.
    for (const char* folder : {"cache", "fernhold", "telemetry"}) {
        SCOPED_TRACE(folder);
        RestoreFiles();
        // The assertion also proves that the folder was there, so a renamed one can't slip
        // through.
        ASSERT_TRUE(Files::Delete(DataFolder() / folder));
        Files::Write(DataFolder() / folder, "");
        ASSERT_NO_FATAL_FAILURE(EnterGame());
        ExpectProgressKeptExcept({});
    }
}

} // namespace
} // namespace Bramblewick
