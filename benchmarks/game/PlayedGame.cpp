/*
 * Runs the game against a local server in the same process and lets the scripted player bring it
 * into the state a benchmark needs. The server starts first, since the launch needs its address,
 * and the constructor returns only when the wanted area is reached. The other methods play on from
 * there, until SaveTo ends the game for good.
 */
#include "game/PlayedGame.h"

#include "game/popups/PopupManager.h"
#include "game/startup/Launch.h"

namespace Bramblewick::Benchmarks {

using namespace MergePackage;

PlayedGame::PlayedGame(int area) {
    _server.emplace(
        LocalServer::ServerOptions{.DataFolder = DataFolder() / "server", .AssetsFolder = SourceFolder() / "assets"});
    Launch(_server->ApiUrl(), LoadingSceneName);
    PlayUntil([area] { return ScriptedPlayer::Level() >= area; });
}

PlayedGame::~PlayedGame() {
    // The game quits before the members go, so the server is still there for it. After SaveTo this
    // is a second call, which Quit has to bear.
    Quit();
}

void PlayedGame::PlayUntil(const std::function<bool()>& condition) {
    if (!_player.PlayUntil(condition)) {
        throw std::runtime_error("The scripted player is stuck. " + ScriptedPlayer::Situation());
    }
}

void PlayedGame::FillBoard() {
    PlayUntil([this] {
        // Running on inside the condition gives a late popup five seconds to show itself before
        // each check.
        RunSeconds(5);
        return Merge().BoardController()->BoardShown() && !PopupManager::Instance()->HasPopup();
    });
    // The board's own items are dealt again in turn: from A, B and C come A, B, C, A and so on,
    // until no more can be created. The board must hold at least one item, as the index is taken
    // modulo their number.
    std::vector<std::string> keys;
    for (const CellPtr& cell : Merge().MergeModel().GetBoard()) {
        if (cell->Item()) {
            keys.push_back(cell->Item()->Config().Key);
        }
    }
    std::size_t dealt = 0;
    do {
        Merge().AddCurrency(CurrencyName::Energy, 1);
    } while (Merge().CreateItem(nullptr,
                                Merge().ItemsController()->CreateItem(keys[dealt++ % keys.size()], nullptr, false)));
    RunSeconds(5);
}

void PlayedGame::LeaveNothingToMerge() {
    const auto findPair = [] {
        const CellGrid& board = Merge().MergeModel().GetBoard();
        for (const CellPtr& source : board) {
            for (const CellPtr& target : board) {
                if (Merge().CanMerge(source->Position(), target->Position())) {
                    return std::optional(std::array{source, target});
                }
            }
        }
        return std::optional<std::array<CellPtr, 2>>();
    };
    // Each removal changes the board, so the search starts over from the first cell until it finds
    // no pair.
    while (const auto pair = findPair()) {
        const auto takeAway = [](const CellPtr& cell) {
            const ItemPtr item = cell->Item();
            Merge().SellItem(cell->X(), cell->Y());
            // Success is judged by what lies in the cell: an item that selling left in place goes
            // to the inventory, and only if it is still there has taking it away failed.
            if (cell->Item() == item) {
                Merge().PutToInventory(cell->Position());
            }
            return cell->Item() != item;
        };
        if (!takeAway(pair->front()) && !takeAway(pair->back())) {
            throw std::runtime_error(fmt::format("Neither {0} nor {1}, which merge, can be sold",
                                                 pair->front()->Item()->Config().Key,
                                                 pair->back()->Item()->Config().Key));
        }
        RunFrames(2);
    }
    RunSeconds(1);
}

void PlayedGame::SaveTo(const std::filesystem::path& dataFolder) {
    // Game and server both end before the copy, so neither writes while it runs. The server's
    // folder lies inside the data folder, so one recursive copy takes both. Existing files are not
    // overwritten but make the copy throw, hence the target should be empty.
    Quit();
    _server.reset();
    std::filesystem::copy(DataFolder(), dataFolder, std::filesystem::copy_options::recursive);
}

int PlayedGame::Actions() const {
    int actions = 0;
    for (const auto& [level, tally] : _player.Tallies()) {
        actions += tally.Actions;
    }
    return actions;
}

MergeController& PlayedGame::Merge() {
    return Surroundings::HostedController();
}

} // namespace Bramblewick::Benchmarks
