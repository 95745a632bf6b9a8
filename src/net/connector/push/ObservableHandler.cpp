#include "net/connector/push/ObservableHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Bramblewick::TessaroConnector {

ObservableHandler::ObservableHandler(ClientPushHandler& clientPushHandler,
                                     std::optional<ObservablePath> observablePathPrefix,
                                     std::optional<float> minimumNotifyintervalInSec)
    : _clientPushHandler(&clientPushHandler),
      // An earlier listener of the same push may delete this handler.
      _pushListener([self = Ref(this)](const NotifyObservableMessage& message) {
          if (self) {
              self->OnPush(message);
          }
      }),
      _observablePathPrefix(std::move(observablePathPrefix)),
      _minimumNotifyintervalInSec(minimumNotifyintervalInSec) {
    clientPushHandler.RegisterListener<NotifyObservableMessage>(_pushListener);
}

void ObservableHandler::Notify() {
    Notify(_observablePathPrefix.value_or(ObservablePath()));
}

void ObservableHandler::Notify(const ObservablePath& path) {
    if (_stopped || _destroyed) {
        return;
    }
    _timeSinceLastNotify = 0;
    NotfiyListeners.Raise(path);
}

void ObservableHandler::Update() {
    if (!_minimumNotifyintervalInSec) {
        return;
    }
    _timeSinceLastNotify += Time::Delta();
    if (*_minimumNotifyintervalInSec < _timeSinceLastNotify && !_paused) {
        Notify();
    }
}

void ObservableHandler::Destroy() {
    _destroyed = true;
    if (_clientPushHandler) {
        _clientPushHandler->DeregisterListener<NotifyObservableMessage>(_pushListener);
    }
}

std::string ObservableHandler::ToString() const {
    return "ObservableHandler{Prefix=" + Text::From(_observablePathPrefix) + "}";
}

void ObservableHandler::OnPush(const NotifyObservableMessage& message) {
    const ObservablePath path = message.ObservablePath();
    if (_observablePathPrefix && path.BeginsWith(*_observablePathPrefix)) {
        Log::Info("notifyObservableRequestMessage={0} notifies {1}", message.ToString(), ToString());
        Notify(path);
    }
}

} // namespace Bramblewick::TessaroConnector
