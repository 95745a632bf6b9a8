#pragma once

#include "engine/core/Event.h"
#include "net/connector/push/ClientPushHandler.h"

#include <optional>

namespace Bramblewick::TessaroConnector {

/// Tells its listeners when the server pushes a path under a prefix, or when it has been silent for too long.
class ObservableHandler : public Living {
public:
    /// Without a prefix, pushes are ignored. Without an interval, there are no timed notifications.
    ObservableHandler(ClientPushHandler& clientPushHandler, std::optional<ObservablePath> observablePathPrefix,
                      std::optional<float> minimumNotifyintervalInSec = std::nullopt);
    ObservableHandler(const ObservableHandler&) = delete;
    ObservableHandler& operator=(const ObservableHandler&) = delete;
    ~ObservableHandler() override { Destroy(); }

    const std::optional<ObservablePath>& ObservablePathPrefix() const { return _observablePathPrefix; }

    /// Notifies with the prefix.
    void Notify();
    /// Does nothing while stopped or destroyed.
    void Notify(const ObservablePath& path);

    /// Pausing suspends only the timed notification.
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }
    bool IsPaused() const { return _paused; }
    /// Stopping suspends every notification.
    void Stop() { _stopped = true; }
    void Start() { _stopped = false; }

    /// The owner calls it every frame.
    void Update();
    /// Ends the handler for good.
    void Destroy();

    std::string ToString() const;

    Event<const ObservablePath&> NotfiyListeners;

private:
    void OnPush(const NotifyObservableMessage& message);

    Ref<ClientPushHandler> _clientPushHandler;
    ClientPushHandler::GenericMessageListener<NotifyObservableMessage> _pushListener;
    std::optional<ObservablePath> _observablePathPrefix;
    std::optional<float> _minimumNotifyintervalInSec;
    float _timeSinceLastNotify = 0;
    bool _paused = false;
    bool _stopped = false;
    bool _destroyed = false;
};

} // namespace Bramblewick::TessaroConnector
