/*
 * Looks for possible merges on the board: one at a time as a hint spread over frames, as a plain
 * yes or no, or all together to carry them out. The search for all of them runs on the thread pool
 * against a snapshot, and its pairs are checked again on the live board before HandleDrag gets
 * them.
 */
#include "engine/async/ThreadPool.h"
#include "engine/core/Log.h"
#include "merge/model/MergeController.h"

namespace Bramblewick::MergePackage {

namespace {

using Drags = std::vector<std::pair<Vec2i, Vec2i>>;

/// Pairs each cell with the first one it merges into that is not in a pair yet.
void FindDisjointMerges(const MergeModel& board, Drags& drags) {
    std::set<const Cell*> paired;
    for (const CellPtr& source : board.GetBoard()) {
        for (const CellPtr& target : board.GetBoard()) {
            // Checking both cells keeps the pairs disjoint, so one drag does not use up a cell
            // that a later one needs. Of three items that all merge with each other, the first two
            // are paired and the third is left over.
            if (board.CanMerge(*source, *target) && !paired.contains(source.get()) && !paired.contains(target.get())) {
                drags.emplace_back(source->Position(), target->Position());
                paired.insert({source.get(), target.get()});
            }
        }
    }
}

} // namespace

Async<MergeHint> MergeController::GetMergeSuggestion(Bramblewick::CancellationToken token) {
    const CellGrid board = model.GetBoard();
    for (const CellPtr& source : board) {
        for (int x = 0; x < board.SizeX(); ++x) {
            // Waits one frame for each source and column, so a board of 7 by 9 without a merge
            // takes 63 times 7, or 441, frames. The check below uses the live model, so moves made
            // between frames count.
            co_await NextFrame();
            if (token.IsCancelled()) {
                co_return std::nullopt;
            }
            for (int y = 0; y < board.SizeY(); ++y) {
                if (CanMerge(source->Position(), {x, y})) {
                    co_return std::array{source, board.At(x, y)};
                }
            }
        }
    }
    co_return std::nullopt;
}

bool MergeController::HasUnlockedMergeSuggestion() const {
    const CellGrid& board = model.GetBoard();
    return std::ranges::any_of(board, [&](const CellPtr& source) {
        return std::ranges::any_of(
            board, [&](const CellPtr& target) { return !target->IsLocked() && model.CanMerge(*source, *target); });
    });
}

Async<> MergeController::TryMergeAll() {
    // Shared by this coroutine and the pool task. If the scan throws, the pairs found up to then
    // are still tried.
    const auto drags = std::make_shared<Drags>();
    try {
        co_await RunOnPool([board = model.Snapshot(), drags] { FindDisjointMerges(board, *drags); });
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    for (const auto& [from, to] : *drags) {
        // The player may have moved things during the scan, and a stale pair would be swapped.
        if (CanMerge(from, to)) {
            HandleDrag(from, to);
        }
    }
}

} // namespace Bramblewick::MergePackage
