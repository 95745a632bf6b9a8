#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "helpcenter/async/LockedEvent.h"
#include "helpcenter/host/JovCenterEventArgs.h"
#include "helpcenter/localisation/Language.h"
#include "net/connector/json/KeyValue.h"

#include <optional>
#include <typeindex>
#include <vector>

namespace Bramblewick {
class Canvas;
class EventSystem;
namespace TessaroConnector {
class QueueExecutor;
}
} // namespace Bramblewick

namespace Bramblewick::JovCenterTool {

class AbstractViewWrapper;
class DataManagementWrapper;
class HelpCenterWrapper;
class OrientationManager;
class PrivacyManager;
class TermsWrapper;
class TrackingWrapper;

class Utils {
public:
    Language GetLanguage(std::string_view cultureName) const { return CultureName::GetLanguage(cultureName); }
};

/// The host of the help and privacy center; a scene includes it through the template "JovCenter". Its overlay is open
/// for as long as any of its four wrappers is. Without a host, the operations that need one throw `MissingReference`.
class JovCenter : public Component {
public:
    using JovCenterEvent = LockedEvent<const Ref<JovCenter>&, const JovCenterEventArgs&>;

    /// Early, so that other components can call `Init` while they are created.
    static constexpr int ExecutionOrder = -200;
    static constexpr std::string_view Tag = "JOV Center";

    static void Describe(Fields<JovCenter>& fields);

    /// Connects the center to the game server. Call it once per run.
    static void Init(const Ref<TessaroConnector::QueueExecutor>& queueExecutor) {
        Connect(queueExecutor, std::nullopt);
    }

    /// The same for a game that also fetches its settings with a request type of its own.
    template <class T>
    static void Init(const Ref<TessaroConnector::QueueExecutor>& queueExecutor) {
        Connect(queueExecutor, typeid(T));
    }

    static Ref<JovCenter> Instance();
    static bool IsInitialised();
    static bool IsOpen();

    static Ref<HelpCenterWrapper> HelpCenter();
    static Ref<TermsWrapper> TermsOfService();
    static Ref<DataManagementWrapper> DataManagement();
    static Ref<TrackingWrapper> Tracking();
    static const JovCenterTool::Utils& Utils();

    /// Raised for everything that the player does in the center.
    static JovCenterEvent& OnInteraction();
    static void TriggerEvent(const JovCenterEventArgs& args);
    /// Sends a custom event to the game server. Before `Init` it logs an error instead.
    static void TrackCustomEvent(const std::string& eventName,
                                 const std::vector<TessaroConnector::KeyValue>& tracksData = {});

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Connect(const Ref<TessaroConnector::QueueExecutor>& queueExecutor,
                        std::optional<std::type_index> customSettingsRequestType);

    void OnWrapperOpenedHandler(const Ref<AbstractViewWrapper>& wrapper, std::int64_t userId, Language language);
    void OnWrapperClosedHandler(const Ref<AbstractViewWrapper>& wrapper);
    void OnOrientationChangedHandler(ScreenOrientation orientation);
    void OpenJovCenter(std::int64_t userId, Language language, const std::string& username);
    void CloseJovCenter();
    void UpdateEventSystem();
    void UpdateCanvasScaler();
    void TuneForScrolling(const Ref<EventSystem>& eventSystem);
    void RestoreTuning();

    Ref<SceneObject> _container;
    /// Lies outside the container, so that it can become current before the overlay opens.
    Ref<EventSystem> _eventSystem;
    Ref<Canvas> _containerCanvasScaler;
    Ref<OrientationManager> _orientationManager;
    Ref<PrivacyManager> _privacyManager;
    Ref<HelpCenterWrapper> _helpCenter;
    Ref<TermsWrapper> _terms;
    Ref<DataManagementWrapper> _dataManagement;
    Ref<TrackingWrapper> _tracking;
    /// Present only while the overlay is open.
    std::optional<int> _originalFrameRate;
    int _originalDragThreshold = 0;
    Ref<EventSystem> _tunedEventSystem;
    Ref<TessaroConnector::QueueExecutor> _queueExecutor;
    std::vector<Ref<AbstractViewWrapper>> _viewWrappers;
};

} // namespace Bramblewick::JovCenterTool
