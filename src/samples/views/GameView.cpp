#include "samples/views/GameView.h"

#include "engine/async/Waits.h"
#include "engine/core/Random.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Samples {

using namespace Jov::Core::AsyncNavigationSystem;

namespace {

constexpr int CountdownSeconds = 3;
constexpr float OutcomeSeconds = 2;

} // namespace

void GameView::Describe(Fields<GameView>& fields) {
    fields.Inherit<ViewController>()
        .Add("_loadingText", &GameView::_loadingText)
        .Add("_winReward", &GameView::_winReward);
}

Async<std::any> GameView::Behaviour() {
    for (int left = CountdownSeconds; left > 0; --left) {
        _loadingText->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    const bool won = Random::Range(0, 2) == 0;
    _loadingText->SetText(won ? "You win!" : "You lose!");
    co_await Seconds(OutcomeSeconds);

    AsyncNavigation::Instance()->GoTo(ResultPath(won), /*animated=*/true, /*interactive=*/false, /*autoClose=*/true,
                                      /*deepLink=*/false);
    co_return co_await ViewController::Behaviour();
}

std::string GameView::ResultPath(bool won) const {
    const std::string result =
        won ? fmt::format("Win;{0};{1}", _winReward.itemDefinition->Name(), _winReward.amount) : "Loss";
    return "SceneSwitcherView/SelectTab:1/GameResult:" + result;
}

} // namespace Bramblewick::Samples
