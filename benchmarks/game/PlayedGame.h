#pragma once

#include "localserver/Server.h"
#include "support/game/ScriptedPlayer.h"

namespace Bramblewick::Benchmarks {

constexpr int LastArea = 5;

/// The whole game and its local server in this process, with no window, in the hands of the scripted player.
class PlayedGame final : public EngineTest {
public:
    /// Plays from the terms of service until that area begins.
    explicit PlayedGame(int area);
    ~PlayedGame() override;

    /// Throws when the player gets stuck.
    void PlayUntil(const std::function<bool()>& condition);
    /// Plays on until the board is open with nothing over it, and deals items to its empty cells.
    void FillBoard();
    /// Sells, or else stores, one item of each pair that merges, so that the idle merge hint finds nothing to show.
    /// Throws when that cannot be done.
    void LeaveNothingToMerge();
    /// Quits, and copies what the game and the server have stored.
    void SaveTo(const std::filesystem::path& dataFolder);

    [[nodiscard]] int Actions() const;
    [[nodiscard]] static MergePackage::MergeController& Merge();

private:
    void TestBody() override {}

    std::optional<LocalServer::Server> _server;
    ScriptedPlayer _player{*this};
};

} // namespace Bramblewick::Benchmarks
