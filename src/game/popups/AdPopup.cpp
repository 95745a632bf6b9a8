/*
 * Runs a countdown and then lets the player close the ad and be paid. PopupManager::ShowFakeAd
 * hands over the reward through Init before the popup is shown or queued. When the countdown has
 * opened the gate `_allowClose`, the close handler pays the reward, stamps the time of an Energy
 * ad for the cool-down in OutOfEnergyPopup, and dismisses.
 */
#include "game/popups/AdPopup.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/popups/OutOfEnergyPopup.h"
#include "merge/model/MergeController.h"
#include "merge/model/analytics/AnalyticsController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr float CountdownSeconds = 5;
constexpr float CountdownOpacity = 0.2f;

} // namespace

void AdPopup::Describe(Fields<AdPopup>& fields) {
    fields.Inherit<PopUp>()
        .Add("_closeCircle", &AdPopup::_closeCircle)
        .Add("_closeText", &AdPopup::_closeText)
        .Add("_closeButton", &AdPopup::_closeButton)
        .Add("_openAppButton", &AdPopup::_openAppButton)
        .Add("_appLink", &AdPopup::_appLink);
}

void AdPopup::Init(std::string currencyName, int currencyAmount) {
    _currencyName = std::move(currencyName);
    _currencyAmount = currencyAmount;
}

void AdPopup::OnCreated() {
    _closeText->SetOpacity(CountdownOpacity);
    _allowClose = false;
    _closeButton->OnClick.Add(this, &AdPopup::OnCloseClick);
    _openAppButton->OnClick.Add(this, &AdPopup::OnOpenAppClick);
    AnalyticsController::Notify(&AnalyticsController::OnAdWatched);
}

// Not at creation: an ad that has to wait its turn is deactivated, which would end the routine.
void AdPopup::OnStart() {
    StartRoutine(CountdownAd());
}

Routine AdPopup::CountdownAd() {
    for (float elapsed = 0; elapsed < CountdownSeconds; elapsed += Time::Delta()) {
        // Rounds to the nearest second: the label reads 5 at first, 4 once 0.6 s have passed (4.4
        // left), and 0 during the last half second.
        _closeText->SetText(Text::Number(std::lround(CountdownSeconds - elapsed)));
        _closeCircle->SetFillAmount(elapsed / CountdownSeconds);
        co_await NextFrame();
    }
    _allowClose = true;
    _closeCircle->SetFillAmount(1);
    _closeText->SetText("X");
    _closeText->SetOpacity(1);
}

void AdPopup::OnCloseClick() {
    // Dismissing sets Hiding, so a second click during the closing animation cannot pay the reward
    // again.
    if (!_allowClose || Hiding()) {
        return;
    }
    Surroundings::HostedController().UpdateCurrency(_currencyName, _currencyAmount, "FakeAd");
    if (_currencyName == CurrencyName::Energy) {
        AnalyticsController::Notify(&AnalyticsController::OnEnergyFromAd);
        // Only an ad for Energy starts the cool-down, and it counts from the closing of the ad,
        // not from its opening.
        Preferences::SetString(OutOfEnergyPopup::SAVE_DATA_KEY, ToJson(Clock::Now()));
    }
    DismissPopup();
}

void AdPopup::OnOpenAppClick() {
    if (!_appLink.empty() && !Hiding()) {
        Application::OpenUrl(_appLink);
    }
}

} // namespace Bramblewick
