/*
 * Keeps one help center host and opens or closes its overlay as its wrappers come and go. The
 * first host created enters itself in a shared record, through which the static functions reach
 * its parts. Wrapper events fill `_viewWrappers`: an opening prepares input, scaling, language and
 * settings before the container is shown, and the closing that empties the list restores the
 * tuning and hides it. `Connect` needs a created host, and custom events are dropped until it has
 * run.
 */
#include "helpcenter/JovCenter.h"

#include "backend/core/events/EventRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "helpcenter/async/Dispatcher.h"
#include "helpcenter/data/DataManagementWrapper.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/host/OrientationManager.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/privacy/PrivacyManager.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "helpcenter/terms/TermsWrapper.h"
#include "helpcenter/tracking/TrackingWrapper.h"
#include "net/connector/queue/QueueExecutor.h"

namespace Bramblewick::JovCenterTool {

namespace {

/// The density at which a drag threshold is meant as it stands.
constexpr float BaselineDotsPerInch = 160;

// State behind the static functions. Destroying the host resets the instance and the flag but
// leaves the handlers of `OnInteraction` in place for a later host.
struct Host {
    Ref<JovCenter> _instance;
    JovCenterTool::Utils _utils;
    bool IsInitialised = false;
    JovCenter::JovCenterEvent OnInteraction;
};

} // namespace

void JovCenter::Describe(Fields<JovCenter>& fields) {
    fields.Add("_container", &JovCenter::_container)
        .Add("_eventSystem", &JovCenter::_eventSystem)
        .Add("_containerCanvasScaler", &JovCenter::_containerCanvasScaler)
        .Add("_orientationManager", &JovCenter::_orientationManager)
        .Add("_privacyManager", &JovCenter::_privacyManager)
        .Add("_helpCenter", &JovCenter::_helpCenter)
        .Add("_terms", &JovCenter::_terms)
        .Add("_dataManagement", &JovCenter::_dataManagement)
        .Add("_tracking", &JovCenter::_tracking);
}

Ref<JovCenter> JovCenter::Instance() {
    return Service<Host>()._instance;
}

bool JovCenter::IsInitialised() {
    return Service<Host>().IsInitialised;
}

bool JovCenter::IsOpen() {
    // A missing host counts as closed here, whereas the accessors below need one.
    return Instance() && Instance()->_container->ActiveInHierarchy();
}

Ref<HelpCenterWrapper> JovCenter::HelpCenter() {
    return Instance()->_helpCenter;
}

Ref<TermsWrapper> JovCenter::TermsOfService() {
    return Instance()->_terms;
}

Ref<DataManagementWrapper> JovCenter::DataManagement() {
    return Instance()->_dataManagement;
}

Ref<TrackingWrapper> JovCenter::Tracking() {
    return Instance()->_tracking;
}

const Utils& JovCenter::Utils() {
    return Service<Host>()._utils;
}

JovCenter::JovCenterEvent& JovCenter::OnInteraction() {
    return Service<Host>().OnInteraction;
}

void JovCenter::TriggerEvent(const JovCenterEventArgs& args) {
    OnInteraction().Raise(Instance(), args);
}

void JovCenter::TrackCustomEvent(const std::string& eventName,
                                 const std::vector<TessaroConnector::KeyValue>& tracksData) {
    if (!IsInitialised()) {
        Log::Error("{0} is not initialised, so the event {1} is dropped.", Tag, eventName);
        return;
    }
    FernholdApi::RequestRegisterBatchedCustomEvent request;
    // The request takes a batch, so a single event goes out as a batch of one.
    request.BatchedEvents.emplace_back(eventName, tracksData);
    Instance()->_queueExecutor->QueueRequest(std::move(request));
}

void JovCenter::Connect(const Ref<TessaroConnector::QueueExecutor>& queueExecutor,
                        std::optional<std::type_index> customSettingsRequestType) {
    Instance()->_queueExecutor = queueExecutor;
    Instance()->_privacyManager->Init(queueExecutor, customSettingsRequestType);
    // Set last, so that it stays false if the privacy manager's `Init` throws.
    Service<Host>().IsInitialised = true;
}

void JovCenter::OnCreated() {
    // A second host removes its whole object and returns before it subscribes, so that wrapper
    // events are handled once.
    if (Instance()) {
        Destroy(Ref<SceneObject>(&Object()));
        return;
    }
    Service<Host>()._instance = this;
    Object().GetOrAdd<Dispatcher>();
    if (JovCenterSettings::UseDontDestroyOnLoad()) {
        Scenes::KeepAcrossScenes(&Object());
    }
    // One setting governs both the manager and the subscription. When it is off, the canvas match
    // is still refreshed at each opening.
    _orientationManager->SetEnabled(JovCenterSettings::CheckForOrientation());
    if (JovCenterSettings::CheckForOrientation()) {
        OrientationManager::OnOrientationChanged().Add(this, &JovCenter::OnOrientationChangedHandler);
    }
    AbstractViewWrapper::OnWrapperOpened().Add(this, &JovCenter::OnWrapperOpenedHandler);
    AbstractViewWrapper::OnWrapperClosed().Add(this, &JovCenter::OnWrapperClosedHandler);
}

void JovCenter::OnDestroyed() {
    // A rejected second host also ends up here, and must not clear the state of the one in use.
    if (Instance() == this) {
        Localisation::Dispose();
        Service<Host>()._instance = nullptr;
        Service<Host>().IsInitialised = false;
    }
}

void JovCenter::OnWrapperOpenedHandler(const Ref<AbstractViewWrapper>& wrapper, std::int64_t userId,
                                       Language language) {
    if (std::ranges::count(_viewWrappers, wrapper) == 0) {
        _viewWrappers.push_back(wrapper);
    }
    // Called even when the overlay is already open, so the user id and language of the latest
    // wrapper take over.
    OpenJovCenter(userId, language, "");
}

void JovCenter::OnWrapperClosedHandler(const Ref<AbstractViewWrapper>& wrapper) {
    std::erase(_viewWrappers, wrapper);
    // With two wrappers open, closing one leaves one entry and the overlay stays; closing the
    // other empties the list and hides it.
    if (_viewWrappers.empty()) {
        CloseJovCenter();
    }
}

void JovCenter::OnOrientationChangedHandler(ScreenOrientation) {
    UpdateCanvasScaler();
}

void JovCenter::OpenJovCenter(std::int64_t userId, Language language, const std::string& username) {
    // Must come before `Current` is read, because it may switch on the center's own event system.
    UpdateEventSystem();
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    if (!eventSystem) {
        return;
    }
    UpdateCanvasScaler();
    Localisation::SetLanguage(language);
    // Read before the container is activated, since `IsOpen` looks at the container. Tuning a
    // second time while open would store the tuned values as the originals.
    const bool wasOpen = IsOpen();
    if (!wasOpen) {
        TuneForScrolling(eventSystem);
    }
    JovCenterSettings::SetUserId(userId);
    JovCenterSettings::SetUsername(username);
    JovCenterSettings::SetLanguage(language);
    if (!wasOpen) {
        // Shown after the language and the settings are in place, so that whatever becomes active
        // with it can read the new ones.
        _container->SetActive(true);
        TriggerEvent({"main", JovCenterEventType::JovCenterOpen});
    }
}

void JovCenter::CloseJovCenter() {
    RestoreTuning();
    // Raised while the container is still active, so a handler that asks `IsOpen` is not yet told
    // that the overlay is closed.
    TriggerEvent({"main", JovCenterEventType::JovCenterClose});
    _container->SetActive(false);
    _eventSystem->Object().SetActive(false);
}

void JovCenter::UpdateEventSystem() {
    _eventSystem->Object().SetActive(JovCenterSettings::UseEventSystem());
    // This overrules the setting: when no event system is current, the center's own one is
    // switched on regardless.
    if (!EventSystem::Current()) {
        _eventSystem->Object().SetActive(true);
    }
}

void JovCenter::UpdateCanvasScaler() {
    // A screen of 1080 by 1920 gives 0 and one of 1920 by 1080 gives 1; equal sides also give 1.
    _containerCanvasScaler->SetMatch(Screen::Width() < Screen::Height() ? 0 : 1);
}

void JovCenter::TuneForScrolling(const Ref<EventSystem>& eventSystem) {
    _originalFrameRate = Time::TargetFrameRate();
    Time::SetTargetFrameRate(JovCenterSettings::FrameRate());

    // Remembered because another event system may be current by the time the tuning is undone.
    _tunedEventSystem = eventSystem;
    _originalDragThreshold = eventSystem->DragThreshold;
    // A threshold of 10 at a density of 320 becomes 20. At 120 it would become 7.5, so the maximum
    // below keeps it at 10.
    const float scaled = Screen::Density() * static_cast<float>(_originalDragThreshold) / BaselineDotsPerInch;
    eventSystem->DragThreshold = std::max(_originalDragThreshold, ClampCast<int>(scaled));
}

void JovCenter::RestoreTuning() {
    // Taking the stored values out makes a repeated call harmless: the second one finds nothing to
    // restore.
    if (const std::optional<int> frameRate = std::exchange(_originalFrameRate, std::nullopt)) {
        Time::SetTargetFrameRate(*frameRate);
    }
    if (const Ref<EventSystem> eventSystem = std::exchange(_tunedEventSystem, nullptr)) {
        eventSystem->DragThreshold = _originalDragThreshold;
    }
}

} // namespace Bramblewick::JovCenterTool
