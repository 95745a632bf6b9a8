#include "e2e/programs/VirtualDesktop.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "support/game/LaunchTest.h"

#include <sqlite3.h>

#include <csignal>
#include <thread>

namespace Bramblewick {
namespace {

using namespace MergePackage;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

using Place = std::pair<int, int>;
/// The item key of every cell that is not locked.
using OpenCells = std::map<Place, std::string>;

constexpr const char* Producer = "GardenShed__1";
constexpr const char* Seeds = "Flowers__0";
constexpr const char* Sprout = "Flowers__1";

std::vector<Place> PlacesOf(const OpenCells& cells, const std::string& itemKey) {
    std::vector<Place> places;
    for (const auto& [place, key] : cells) {
        if (key == itemKey) {
            places.push_back(place);
        }
    }
    return places;
}

/// Plays the release program from outside. All that it sees of the game is what the game stores, so a click that came
/// too early is simply made again.
class RealMouseTest : public LaunchTest {
protected:
    /// A rehearsal inside this process finds where things are on the screen.
    void SetUp() override {
        Screen::SetSize(VirtualDesktop::WindowSize.x, VirtualDesktop::WindowSize.y);
        Start();
        _acceptButton = Rehearse("Terms//Accept");
        _welcomeButton = Rehearse("Welcome//Close");
        _boardButton = Rehearse("ShowBoardButton");
        Skip(2);
        for (const CellPtr& cell : Merge().MergeModel().GetBoard()) {
            const auto ground = Scenes::Find<BoardController>()->GetCellAt(cell->X(), cell->Y());
            _cellPixels[{cell->X(), cell->Y()}] = ground->Object().WorldPosition();
        }
    }

    void StartProgram(std::vector<std::string> options = {}) {
        options.insert(options.begin(), {"--data-dir", "data"});
        _game.emplace(_desktop.CommandFor("bramblewick", std::move(options)));
        _desktop.AwaitWindowOf(*_game);
    }

    void CloseProgram() {
        _desktop.CloseWindow();
        EXPECT_EQ(_game->Wait(), EXIT_SUCCESS);
        EXPECT_THAT(_game->Errors(), testing::AllOf(Not(HasSubstr("[error]")), Not(HasSubstr("[exception]"))));
    }

    void AcceptTermsByMouse() {
        Repeat([this] { _desktop.Click(_acceptButton); }, [this] { return Stored("TutorialStepWelcome").has_value(); });
    }

    /// Opens the board and acts on it. As the same spot shows and hides the board, every other attempt may be in vain.
    void OnTheBoard(const std::function<void()>& action, const std::function<bool()>& done) {
        const auto attempt = [&] {
            _desktop.Click(_welcomeButton);
            _desktop.Click(_boardButton);
            for (int tries = 0; tries < 4 && !Eventually(done, 1s); ++tries) {
                action();
            }
        };
        Repeat(attempt, done);
    }

    void Repeat(const std::function<void()>& action, const std::function<bool()>& done) {
        const auto attempt = [&] {
            action();
            return Eventually(done, 1s);
        };
        if (!Eventually([&] { return done() || _game->HasEnded() || attempt(); }) || !done()) {
            throw std::runtime_error("The mouse has no effect. The game wrote:\n" + _game->Errors());
        }
    }

    /// What the window shows once it has shown the same for `rest`.
    [[nodiscard]] Bitmap AwaitRest(std::chrono::milliseconds rest = 1s) const {
        Bitmap shown = _desktop.Screenshot();
        for (auto still = 0ms, waited = 0ms; still < rest && waited < 20s; waited += 100ms) {
            std::this_thread::sleep_for(100ms);
            Bitmap next = _desktop.Screenshot();
            still = IsSame(shown, next) ? still + 100ms : 0ms;
            shown = std::move(next);
        }
        return shown;
    }

    /// Checks that what the window showed is what a frame drawn anew shows.
    void ExpectFresh(const Bitmap& shown, const std::string& after) {
        EXPECT_TRUE(IsFresh(shown)) << "after " << after;
    }

    /// The energy clock changes a glyph every second, and only its own few pixels are drawn again then. So the check
    /// is made right after a tick, well before the next one: a pixel that a change left stale is still there. On a
    /// busy machine the game may stall and then catch up, so that the next tick or two come at once; a check that a
    /// tick overtook is made again, after the change again, as the forced frame has mended whatever it left.
    void ExpectFreshAfterTick(const std::string& after, const std::function<void()>& change = [] {}) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            change();
            const Bitmap before = AwaitRest(300ms);
            Bitmap shown = before;
            ASSERT_TRUE(Eventually(
                [&] {
                    shown = _desktop.Screenshot();
                    return !IsSame(before, shown);
                },
                5s));
            std::this_thread::sleep_for(100ms);
            if (IsSame(shown, _desktop.Screenshot()) && IsFresh(shown)) {
                return;
            }
        }
        ADD_FAILURE() << "after " << after;
    }

    bool IsFresh(const Bitmap& shown) {
        _game->Signal(SIGUSR1);
        std::this_thread::sleep_for(200ms);
        return IsSame(shown, _desktop.Screenshot());
    }

    static std::size_t DifferentPixels(const Bitmap& first, const Bitmap& second) {
        if (first.Width() != second.Width() || first.Height() != second.Height()) {
            return SIZE_MAX;
        }
        std::size_t count = 0;
        for (int y = 0; y < first.Height(); ++y) {
            for (int x = 0; x < first.Width(); ++x) {
                const Pixel a = first.At(x, y);
                const Pixel b = second.At(x, y);
                count += a.R != b.R || a.G != b.G || a.B != b.B ? 1 : 0;
            }
        }
        return count;
    }

    static bool IsSame(const Bitmap& first, const Bitmap& second) {
        return first.Width() == second.Width() && first.Height() == second.Height() &&
               std::equal(&first.At(0, 0), &first.At(0, 0) + first.Width() * first.Height(), &second.At(0, 0),
                          [](const Pixel& a, const Pixel& b) { return a.R == b.R && a.G == b.G && a.B == b.B; });
    }

    void ClickCell(Place place) const { _desktop.Click(_cellPixels.at(place)); }
    void DragCell(Place from, Place to) const { _desktop.Drag(_cellPixels.at(from), _cellPixels.at(to)); }

    /// Reads the game's file as an outside tool does.
    [[nodiscard]] std::optional<std::string> Stored(const std::string& key) const {
        sqlite3* database = nullptr;
        sqlite3_stmt* query = nullptr;
        sqlite3_open_v2((_desktop.Home() / "data/preferences.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_busy_timeout(database, 60'000);
        sqlite3_prepare_v2(database, "SELECT value FROM preferences WHERE key = ?", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_STATIC);
        std::optional<std::string> value;
        if (sqlite3_step(query) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
        sqlite3_close(database);
        return value;
    }

    [[nodiscard]] OpenCells StoredBoard() const {
        OpenCells cells;
        const auto saved = MergePlayerState::FromText(Stored(MergePlayerState::PreferenceKey).value_or(""));
        for (const CellData& cell : saved.value_or(MergePlayerState()).BoardState.Cells) {
            if (!cell.IsLocked) {
                cells[{cell.X, cell.Y}] = cell.ItemKey;
            }
        }
        return cells;
    }

    [[nodiscard]] std::vector<Place> StoredPlacesOf(const std::string& itemKey) const {
        return PlacesOf(StoredBoard(), itemKey);
    }

    Vec2 Rehearse(const char* button) {
        EXPECT_TRUE(WaitUntil([button] { return Player::CanTap(button); })) << button;
        Skip(2);
        const Vec2 pixel = Player::PositionOf(button);
        Hand.Tap(button);
        return pixel;
    }

    VirtualDesktop _desktop;
    std::optional<ChildProcess> _game;
    Vec2 _acceptButton{};
    Vec2 _welcomeButton{};
    Vec2 _boardButton{};
    std::map<Place, Vec2> _cellPixels;
};

TEST_F(RealMouseTest, ANewPlayerProducesAndMergesAndFindsTheSameBoardAtTheNextStart) {
    StartProgram();
    AcceptTermsByMouse();
    ASSERT_TRUE(Eventually([this] { return !StoredBoard().empty(); }));
    const Place producer = StoredPlacesOf(Producer).at(0);
    const size_t sproutsAtStart = StoredPlacesOf(Sprout).size();

    OnTheBoard([&] { ClickCell(producer); }, [this] { return StoredPlacesOf(Seeds).size() >= 2; });
    const std::vector<Place> seeds = StoredPlacesOf(Seeds);
    OnTheBoard([&] { DragCell(seeds[0], seeds[1]); }, [&] { return StoredPlacesOf(Sprout).size() > sproutsAtStart; });
    // Once this popup has been shown, it does not cover the board at the next start.
    ASSERT_TRUE(Eventually([this] { return Stored("TutorialStepKeepMerging").has_value(); }));
    CloseProgram();

    // Only a move shows that the second run has the board, and has not just left the file alone.
    OpenCells expected = StoredBoard();
    ASSERT_EQ(expected.at(seeds[1]), Sprout);
    const Place free = PlacesOf(expected, "").at(0);
    std::swap(expected.at(seeds[1]), expected.at(free));
    StartProgram();
    OnTheBoard([&] { DragCell(seeds[1], free); }, [&] { return StoredBoard().at(free) == Sprout; });
    CloseProgram();
    EXPECT_EQ(StoredBoard(), expected);
}

// Each comparison follows one kind of change, on a screen that then stays still: the terms, and the village while the
// energy clock, which starts with the first production, changes a glyph a second.
TEST_F(RealMouseTest, AfterEachKindOfChangeTheWindowShowsWhatAFreshFrameShows) {
    // A forced frame is shown the way that every frame is, so after a resize the window is also held against the
    // program started at that size. Pictures rasterised anew for the new size may blend a few pixels otherwise.
    constexpr Vec2i Smaller{480, 900};
    constexpr std::size_t FewPixels = 50;
    StartProgram({"--window", fmt::format("{0}x{1}", Smaller.x, Smaller.y)});
    const Bitmap startedSmaller = AwaitRest();
    CloseProgram();
    std::filesystem::remove_all(_desktop.Home() / "data");

    StartProgram();
    ExpectFresh(AwaitRest(), "the first pictures' drafts were replaced");
    _desktop.Resize(Smaller);
    const Bitmap resized = AwaitRest();
    ExpectFresh(resized, "a resize");
    EXPECT_LE(DifferentPixels(resized, startedSmaller), FewPixels);
    _desktop.Resize({640, 1040});
    ExpectFresh(AwaitRest(), "a resize to more than the first size");
    _desktop.Resize(VirtualDesktop::WindowSize);
    ExpectFresh(AwaitRest(), "a resize back");
    _desktop.Hide();
    std::this_thread::sleep_for(500ms);
    _desktop.Restore();
    const Bitmap restored = AwaitRest();
    ExpectFresh(restored, "a restore");
    _desktop.Press(_acceptButton);
    const Bitmap pressed = AwaitRest();
    EXPECT_FALSE(IsSame(restored, pressed)) << "the press did not show";
    ExpectFresh(pressed, "a button's tint changed on pressing it");
    _desktop.Release();

    const Vec2 howToPlayButton = Rehearse("HowToPlayButton");
    const Vec2 closeButton = Rehearse("HowToPlay//Close");
    ASSERT_TRUE(Eventually([this] { return !StoredBoard().empty(); }));
    const Place producer = StoredPlacesOf(Producer).at(0);
    OnTheBoard([&] { ClickCell(producer); }, [this] { return StoredPlacesOf(Seeds).size() >= 2; });
    _desktop.Click(_boardButton);
    std::this_thread::sleep_for(2s);
    ExpectFreshAfterTick("the energy clock ticked");
    ExpectFreshAfterTick("a popup closed", [&] {
        _desktop.Click(howToPlayButton);
        const Bitmap open = AwaitRest(300ms);
        _desktop.Click(closeButton);
        EXPECT_FALSE(IsSame(open, AwaitRest(300ms))) << "the popup did not close";
    });
    CloseProgram();
}

} // namespace
} // namespace Bramblewick
