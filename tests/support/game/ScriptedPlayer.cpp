/*
 * Plays the game through simulated touches, one decision per `Step`. A step handles the loading
 * scene, or else the first of these that applies: a popup, a window, a finished order, a task, the
 * move that a fresh `BoardStrategy` chooses. Long actions are spread over several steps, each of
 * which looks at the screen anew. `Step` also points `_tally` at the current level's record, which
 * the helpers write to, so they must run inside a step.
 */
#include "support/game/ScriptedPlayer.h"

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "game/camera/CameraMovement.h"
#include "game/host/BootManager.h"
#include "game/popups/PopupManager.h"
#include "merge/model/config/SettingsController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/orders/OrderVisual.h"
#include "merge/view/orders/OrderVisualController.h"

#include <thread>

namespace Bramblewick {

using namespace MergePackage;

namespace {

// Playing time passes in coarse frames, and the pauses below are multiples of this: a tap's 0.5 is
// two frames, a drag's 1 is four.
constexpr float LongFrame = 0.25f;
constexpr float TimeToTap = 0.5f;
constexpr float TimeToDrag = 1;
constexpr float TimeToRead = 3;
constexpr float LongestReveal = 10;
constexpr float RestWithoutEnergy = 300;

MergeController& Merge() {
    return Surroundings::HostedController();
}

BoardController& Board() {
    return dynamic_cast<BoardController&>(*Merge().BoardController());
}

int Balance(const std::string& currencyName) {
    return Merge().GetCurrencyAmount(currencyName);
}

Vec2 PixelOf(const Cell& cell) {
    return Board().GetCellAt(cell.X(), cell.Y())->Object().WorldPosition();
}

Ref<OrderVisual> CardToDeliver(const OrderVisualController& strip) {
    for (int index = 0; index < strip.GetActiveOrdersCount(); ++index) {
        const Ref<OrderVisual> card = strip.GetOrderVisual(index);
        // A card is passed over if a press would not reach its button, or if its order would take
        // from a chain that a scripted order needs.
        if (Player::CanTap(card->GetButtonRectTransform()) && BoardStrategy(Merge()).WorksOn(*card->Order())) {
            return card;
        }
    }
    return nullptr;
}

/// World orders never run out, so they count as progress only after the last scripted one.
size_t Progress() {
    const MergeController& merge = Merge();
    // The two counts run in different directions, so callers should look for a change and not for
    // growth.
    return merge.GetOrdersList().empty() ? merge.GetCompletedOrders().size()
                                         : merge.OrderController()->GetIncompleteOrdersForCurrentLevel().size();
}

} // namespace

int ScriptedPlayer::Level() {
    const Ref<BootManager> host = BootManager::Instance();
    // The host is tested first because the board is reached through the running game. A board
    // without background cells counts as not built yet.
    return host && !Board().GetBackgroundCells().empty() ? host->PlayerState().CurrentLevel : 0;
}

std::string ScriptedPlayer::Situation() {
    if (Level() == 0) {
        return fmt::format("No board yet; the screen says: {0}", fmt::join(Player::Texts(), " | "));
    }
    std::string text = fmt::format("Level {0}, {1} coins, {2} energy; open:", Level(), Balance(CurrencyName::Coins),
                                   Balance(CurrencyName::Energy));
    for (const OrderPtr& order : Merge().GetOrdersList()) {
        text += " " + order->Key();
    }
    for (const CellPtr& cell : Merge().MergeModel().GetBoard()) {
        // A cell with Y 0 starts a new text line, # marks a locked cell and a dot an empty one.
        // Keys are padded to 14 characters to line up the columns.
        text += fmt::format("{0}{1}{2:<14}", cell->Y() == 0 ? "\n" : "", cell->IsLocked() ? '#' : ' ',
                            cell->Item() ? cell->Item()->Config().Key : ".");
    }
    return text;
}

bool ScriptedPlayer::PlayUntil(const std::function<bool()>& condition, TimeSpan patience) {
    size_t progress = 0;
    // `Step` sits in the loop header, so `continue` still takes one. Patience runs on the game's
    // clock and is tested before the condition.
    for (DateTime lastProgress = Clock::UtcNow(); Clock::UtcNow() - lastProgress < patience; Step()) {
        if (Level() == 0) {
            continue;
        }
        if (condition()) {
            return true;
        }
        // Stores the new count and compares the old one; any difference restarts the patience.
        if (const size_t now = Progress(); std::exchange(progress, now) != now) {
            lastProgress = Clock::UtcNow();
        }
    }
    return false;
}

void ScriptedPlayer::Step() {
    // Before the board exists the level is 0, and its actions go to level 1. Map entries stay
    // where they are when others are added, so the pointer stays valid, and a level gained during
    // the step is still booked on the old one.
    _tally = &_tallies[std::max(1, Level())];
    if (Level() == 0) {
        PassLoadingScene();
        return;
    }
    // Both subscriptions end with the step, so what others do between steps is not counted.
    const Subscription produced = MergeController::OnItemProduced().Subscribe([this] { ++_tally->EnergySpent; });
    const Subscription merged = MergeController::OnItemMerged().Subscribe([this] { ++_tally->Merges; });
    const DateTime start = Clock::UtcNow();
    Play();
    _tally->Seconds += (Clock::UtcNow() - start).TotalSeconds();
}

void ScriptedPlayer::PassLoadingScene() {
    if (!TryTap("Terms//Accept")) {
        // The server answers in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        _test.RunFrame();
    }
}

void ScriptedPlayer::Play() {
    if (AnswerPopup() || CloseWindow()) {
        return;
    }
    // Chosen early because the hidden board needs it too. It still fits when `Make` gets it, as
    // `Deliver` and `TryTap` run no frames when they return false.
    const BoardMove move = BoardStrategy(Merge()).Choose();
    if (Board().BoardShown()) {
        if (!Deliver() && !(Merge().TaskController()->HasCompletableTask() && TryTap("TaskButton"))) {
            Make(move);
        }
    } else if (move.What == BoardMove::Kind::TapWorldProducer) {
        TapWorldProducer(*move.Producer);
    } else {
        // Every move but a tap on a world producer needs the board, so this step only brings it
        // back and the next one chooses again.
        TryTap("ShowBoardButton");
        Pause(TimeToTap);
    }
}

bool ScriptedPlayer::AnswerPopup() {
    const PopupTypes popup = PopupManager::Instance()->CurrentPopupType();
    if (popup == PopupTypes::None) {
        return false;
    }
    Pause(TimeToRead);
    if (popup == PopupTypes::OutOfEnergy) {
        AnswerOutOfEnergy();
    } else if (popup != PopupTypes::Task || !BuyTask()) {
        // A task popup gets here as well, once `BuyTask` finds no button that can be pressed.
        TryTap("Popups//Close");
    }
    return true;
}

void ScriptedPlayer::AnswerOutOfEnergy() {
    const int price = SettingsController::Settings().EconomyDisplaySettings.EnergyPurchaseCost;
    const bool needed = Balance(CurrencyName::Energy) <= 0;
    // The free refill is tried first, and coins are spent only if they cover the price.
    if (needed && (TryTap("Free/Button") || (Balance(CurrencyName::Coins) >= price && TryTap("Purchase/Button")))) {
        ++_tally->Refills;
    } else if (TryTap("Popups//Close") && needed && BoardStrategy(Merge()).Choose().What != BoardMove::Kind::Merge) {
        // Rests only if the popup was closed, the balance is used up and no merge is left to make,
        // because merging can go on without Energy.
        Idle(RestWithoutEnergy);
    }
}

bool ScriptedPlayer::BuyTask() {
    for (const Ref<Button>& button : PopupManager::Instance()->CurrentPopup().Object->GetAllInDescendants<Button>()) {
        if (button->Object().Name() != "Buy" || !button->Interactable()) {
            continue;
        }
        if (TryTap(button)) {
            Pause(TimeToRead);
        } else {
            // Its row is scrolled out of sight.
            const Vec2 middle = Screen::Size() / 2.0f;
            // Drags the list towards the middle by an eighth of the screen's height. With the
            // middle at 800 and the button at 1800, the sign is -1 and the drag goes 200 pixels
            // down the axis. The popup stays open, so the next step tries again.
            Drag(middle, middle + Vec2(0, glm::sign(middle.y - button->Object().WorldPosition().y) * middle.y / 4));
        }
        return true;
    }
    return false;
}

bool ScriptedPlayer::CloseWindow() {
    if (Player::CanTap("Tutorial//Close")) {
        // Only the tutorial gets reading time; the tap below is the same for every window.
        Pause(TimeToRead);
    }
    return TryTap("Panel/Close");
}

bool ScriptedPlayer::Deliver() {
    OrderVisualController& strip = *BootManager::Instance()->OrderVisualController();
    if (!CardToDeliver(strip)) {
        // Other cards may have pushed a finished order off the screen, to either side.
        const bool outOfSight = std::ranges::any_of(Merge().GetOrdersList(), &Order::CanBeCompleted);
        if (outOfSight) {
            // The action count picks the direction, so no extra state is needed. Each scroll adds
            // one action: counts 8 to 11 scroll towards the last card, 12 to 15 back towards the
            // first.
            ScrollOrders(_tally->Actions % 8 < 4 ? -1 : 1);
        }
        return outOfSight;
    }
    Pause(TimeToDrag);
    bool redrawn = false;
    // Subscribed before the tap, since the redraw may already come during the pause inside
    // `TryTap`.
    const Subscription watch = strip.OnOrdersDrawn.Subscribe([&redrawn] { redrawn = true; });
    // The card is looked up again because the strip may have changed during the pause.
    if (const Ref<OrderVisual> card = CardToDeliver(strip); card && TryTap(card->GetButtonRectTransform())) {
        for (float watched = 0; watched < LongestReveal && !redrawn; watched += LongFrame) {
            Pause(LongFrame);
        }
        Pause(TimeToTap);
    }
    return true;
}

void ScriptedPlayer::Make(const BoardMove& move) {
    using enum BoardMove::Kind;
    switch (move.What) {
    case Merge:
        Drag(PixelOf(*move.From), PixelOf(*move.To));
        break;
    case Tap:
    case Sell:
        _hand.TapAt(PixelOf(*move.From));
        ++_tally->Actions;
        Pause(TimeToTap);
        // Selling takes two taps, one on the item and one on the button. The test of the move
        // comes first, so a plain Tap never presses Sell.
        _tally->Sales += move.What == Sell && TryTap("Sell/Action");
        break;
    case TapWorldProducer:
        // `this->` is needed: the enumerator of the same name, brought in by `using enum`, hides
        // the method here.
        this->TapWorldProducer(*move.Producer);
        break;
    case Claim:
        if (!TryTap("ClaimReward")) {
            // Scrolls towards the first card and leaves the claim to a later step.
            ScrollOrders(1);
        }
        break;
    case Wait:
        Idle(1);
        break;
    }
}

void ScriptedPlayer::ScrollOrders(float direction) {
    const Vec2 middle = Player::PositionOf("Board/Orders");
    _hand.DragAt(middle, middle + Vec2(direction * Screen::Size().x / 4, 0));
    ++_tally->Actions;
    Pause(TimeToDrag);
}

// Does one stage per call: let the camera come to rest, tap if the producer can be reached, hide
// the board if it is in the way, or pan closer. Repeated steps bring it to the tap.
void ScriptedPlayer::TapWorldProducer(WorldProducer& producer) {
    if (CameraMovement::Instance()->Moving()) {
        Pause(LongFrame);
    } else if (TryTap(producer.Object())) {
        return;
    } else if (Board().BoardShown()) {
        TryTap("HideBoardButton");
        Pause(TimeToTap);
    } else {
        PanTowards(producer.Object());
    }
}

void ScriptedPlayer::PanTowards(const SceneObject& place) {
    const Vec3 way = place.WorldPosition() - CameraMovement::Instance()->Object().Parent()->WorldPosition();
    const CameraSettings& camera = SettingsController::Settings().CameraSetting;
    // The ground's x and z map to the screen's x and y, and the sensitivity turns world units into
    // pixels.
    const Vec2 pixels = Vec2(way.x, way.z) / camera.TouchSensitivity;
    const Vec2 middle = Screen::Size() / 2.0f;
    // The drag covers half the way, and the glide, which lasts a number of frames, the rest.
    const Vec2 reach = glm::clamp(pixels / 4.0f, -middle / 2.0f, middle / 2.0f);
    // A drag that starts on a producer or a bubble does not pan.
    for (const float aside : {0.0f, 0.4f, -0.4f}) {
        // For 400 pixels of way, `reach` is 100 and the drag runs from 100 beyond the start spot
        // to 100 before it, which is 200. The clamp keeps both ends between 0.1 and 1.9 times the
        // middle, so they stay on the screen.
        const Vec2 start = middle * (1 + aside) + reach;
        if (EventSystem::HitsAt(start).empty()) {
            Drag(start, start - 2.0f * reach);
            // Lets the glide run out, so that the next step measures from where the camera has
            // stopped.
            _test.RunFrames(static_cast<int>(camera.InertiaLength));
            return;
        }
    }
    Idle(1);
}

bool ScriptedPlayer::TryTap(const Player::Target& target) {
    // Checked first, so a tap that cannot land costs neither an action nor time.
    if (!Player::CanTap(target)) {
        return false;
    }
    _hand.Tap(target);
    ++_tally->Actions;
    Pause(TimeToTap);
    return true;
}

void ScriptedPlayer::Drag(Vec2 from, Vec2 to) {
    _hand.DragAt(from, to, 2);
    ++_tally->Actions;
    Pause(TimeToDrag);
}

void ScriptedPlayer::Pause(float seconds) {
    // Rounds up to whole frames: 0.3 seconds would take two.
    for (float passed = 0; passed < seconds; passed += LongFrame) {
        _test.RunFrame(LongFrame);
    }
}

void ScriptedPlayer::Idle(float seconds) {
    for (float passed = 0; passed < seconds; ++passed) {
        // Frames of a full second make long rests cheap: 300 seconds take 300 frames instead of
        // 1200.
        _test.RunFrame(1);
    }
    _tally->SecondsWaited += seconds;
}

} // namespace Bramblewick
