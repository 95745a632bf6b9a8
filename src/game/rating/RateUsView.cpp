/*
 * Runs the rating dialog from reset to record. `Setup` restores the start state, then `Behaviour`
 * starts the star animation and awaits the star step and, if that asks for it, the feedback step,
 * before it stores the show. The steps share `_targetStarAmount`: clicks write it, the animation
 * routine moves the lit stars towards it, and the rate button branches on it.
 */
#include "game/rating/RateUsView.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/time/TimeUtility.h"
#include "backend/core/user/UserMethods.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/controls/TextInput.h"
#include "game/rating/RateUsMethods.h"
#include "game/rating/StorePageMethods.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/Localisation.h"
#include "ui/navigation/actions/AsyncUtils.h"
#include "ui/navigation/utils/StringExtensions.h"

namespace Bramblewick {

using namespace Jov::Core::AsyncNavigationSystem;

namespace {

constexpr std::string_view StarShowClip = "RateStarShow";
constexpr std::string_view StarHideClip = "RateStarHide";
constexpr float StarFadeSeconds = 0.1f;
constexpr std::size_t ShortestFeedback = 4;

// The button's own object must carry an `OpacityGroup`, which is used here directly.
void SetAvailable(Button& button, bool available) {
    button.SetInteractable(available);
    button.Object().Get<OpacityGroup>()->SetOpacity(available ? 1 : 0.5f);
}

} // namespace

void RateUsView::Describe(Fields<RateUsView>& fields) {
    fields.Inherit<AnimationViewController>()
        .Add("_starAnimation", &RateUsView::_starAnimation)
        .Add("_starAnimationPadding", &RateUsView::_starAnimationPadding)
        .Add("_rateButton", &RateUsView::_rateButton)
        .Add("_laterButton", &RateUsView::_laterButton)
        .Add("_sendButton", &RateUsView::_sendButton)
        .Add("_skipButton", &RateUsView::_skipButton)
        .Add("_inputField", &RateUsView::_inputField)
        .Add("_starContent", &RateUsView::_starContent)
        .Add("_feedbackContent", &RateUsView::_feedbackContent)
        .Method("SetStars", &RateUsView::SetStars);
}

ViewController& RateUsView::Setup(const ViewData& /*data*/) {
    _hasResponded = false;
    _starContent->SetActive(true);
    _feedbackContent->SetActive(false);
    _currentStarAmount = NoStar;
    _targetStarAmount = NoStar;
    // Has to follow the reset of `_targetStarAmount`: at -1 the rate button starts out disabled,
    // until a star is chosen.
    UpdateStarViewUI();
    ResetStars();
    return *this;
}

Async<std::any> RateUsView::Behaviour() {
    // Runs beside the flows below, so the stars animate while the next click is awaited.
    StartRoutine(UpdateStarsRoutine());
    const CancellationToken token = CancelToken();
    const bool wantsFeedback = co_await StarsFlow(token);
    if (wantsFeedback && !token.IsCancelled()) {
        co_await FeedbackFlow(token);
    }
    RecordShow();
    // A view that is already being popped from outside is not popped a second time.
    if (!PopSignal()) {
        Pop();
    }
    co_return std::any();
}

Async<bool> RateUsView::StarsFlow(CancellationToken cancelToken) {
    std::vector<Ref<Button>> buttons;
    for (const Ref<ClipPlayer>& star : _starAnimation) {
        buttons.push_back(star->Object().Get<Button>());
    }
    // These come after the stars, so that a star's position in the list is also its index. With
    // five stars, rate is at 5 and later at 6.
    buttons.insert(buttons.end(), {_rateButton, _laterButton});

    while (!cancelToken.IsCancelled()) {
        const Ref<Button> clicked = co_await AsyncUtils::WaitForInputButton(buttons, cancelToken);
        if (cancelToken.IsCancelled() || clicked == _laterButton) {
            break;
        }
        if (clicked == _rateButton) {
            // Set before the branch, so a player who goes on to skip the feedback form still
            // counts as having responded.
            _hasResponded = true;
            // The index starts at 0: three stars are index 2 and lead to feedback, four are index
            // 3 and lead to the store.
            if (_targetStarAmount < _sendFeedbackLimit) {
                co_return true;
            }
            OpenAppStorePage();
            break;
        }
        _targetStarAmount = static_cast<int>(std::ranges::find(buttons, clicked) - buttons.begin());
        co_await NextFrame();
    }
    co_return false;
}

Async<> RateUsView::FeedbackFlow(CancellationToken cancelToken) {
    _starContent->SetActive(false);
    _feedbackContent->SetActive(true);
    // The handler runs only on a change of the text, so the first state of the buttons is set by
    // hand. The argument does not matter, as the field itself is read.
    UpdateFeedbackViewUI("");
    _inputField->OnValueChanged.Add(this, &RateUsView::UpdateFeedbackViewUI);

    const Ref<Button> clicked = co_await AsyncUtils::WaitForInputButton({_sendButton, _skipButton}, cancelToken);
    // The send button is enabled from the first character, but a text of 3 is not sent; the form
    // just ends. A text of 4 goes out.
    if (clicked == _sendButton && !cancelToken.IsCancelled() && Text::Length(_inputField->Text()) >= ShortestFeedback) {
        SendFeedback();
    }
    // Undoes the registration above, so that showing the form again does not run the handler twice
    // per change.
    _inputField->OnValueChanged.Clear();
}

void RateUsView::RecordShow() const {
    MiscUserStatePersistedData& document = *Ref(RateUsMethods::Get().get())->GetPersistedData();
    const std::shared_ptr<MiscUserState> record = document.GetOrCreateNew();
    record->RateUsData.LastShownDateInTicks = TimeUtility::GetCurrentServerTime().Ticks();
    record->RateUsData.HasResonded = _hasResponded;
    record->RateUsData.TimesShown = ClampingAdd(record->RateUsData.TimesShown, 1);
    // Storing through `Set` raises the version, which lets this record win over an older server
    // copy at the next comparison.
    document.Set(record);
}

void RateUsView::UpdateStarViewUI() {
    _laterButton->Object().SetActive(true);
    _rateButton->Object().SetActive(true);
    SetAvailable(*_rateButton, _targetStarAmount >= 0);
}

void RateUsView::UpdateFeedbackViewUI(const std::string& /*feedbackString*/) {
    _sendButton->Object().SetActive(true);
    _skipButton->Object().SetActive(true);
    SetAvailable(*_sendButton, !_inputField->Text().empty());
}

void RateUsView::ResetStars() {
    for (const Ref<ClipPlayer>& star : _starAnimation) {
        star->Play(StarHideClip);
        // Jumps to the end of the hide clip, so the stars are hidden at once instead of fading out
        // as the view opens.
        star->State(StarHideClip).SetNormalizedTime(1);
    }
}

// Moves one star per step and reads the target anew each time, so a click halfway through can turn
// it round. From -1 to 2 it lights 0, 1 and 2; from 4 to 1 it hides 4, 3 and 2. A negative target
// leaves it idle. A target past the last star makes `at` throw.
Routine RateUsView::UpdateStarsRoutine() {
    while (true) {
        if (_currentStarAmount == _targetStarAmount || _targetStarAmount < 0) {
            co_await NextFrame();
            continue;
        }
        UpdateStarViewUI();
        if (_currentStarAmount < _targetStarAmount) {
            _starAnimation.at(++_currentStarAmount)->CrossFade(StarShowClip, StarFadeSeconds);
        } else {
            _starAnimation.at(_currentStarAmount--)->CrossFade(StarHideClip, StarFadeSeconds);
        }
        co_await Seconds(_starAnimationPadding);
    }
}

void RateUsView::OpenAppStorePage() {
    const std::shared_ptr<StorePageMethods> storePage = StorePageMethods::Get();
    // Without the module or an address nothing opens, yet the show still counts as answered.
    if (storePage && !storePage->GetStoreURL().empty()) {
        Application::OpenUrl(storePage->GetStoreURL());
    }
}

void RateUsView::SendFeedback() const {
    const auto user = FernholdApi::Fernhold::Instance()->Get<FernholdApi::UserMethods>();
    const DeviceFacts& facts = Device::Facts();
    const std::string device = fmt::format("{0} - {1} [{2}]", facts.Model, facts.OperatingSystem,
                                           JovCenterTool::Localisation::GetSystemLanguageName());
    // The arguments are numbered, not in order: the player's text, {4}, opens the mail, and the
    // user name, {3}, closes it, left empty when there is none.
    const std::string body = fmt::format("\n\n{4}\n\nU: {0}\nV: {1}\nD: {2}\n{3}", user->GetUserId(), "", device,
                                         user->CorePlayerData()->GetUsername().value_or(""), _inputField->Text());
    // The body is escaped because its line breaks and free text cannot stand raw in a mailto link.
    // This opens a draft, which the player still has to send.
    Application::OpenUrl(
        fmt::format("mailto:{0}?subject={1}&body={2}", JovCenterTool::JovCenterSettings::SupportEmailAddress(),
                    "Feedback%20" + Application::Name(), Jov::Core::Utils::StringExtensions::Escape(body)));
}

} // namespace Bramblewick
