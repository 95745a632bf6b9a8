#include "telemetry/services/wrappers/FirebaseMessagingWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "telemetry/services/wrappers/FirebaseAppWrapper.h"

namespace Bramblewick::FirebaseWrapper {
namespace {

using namespace Telemetry;

struct State {
    MessagingEvent<TokenReceivedEventArgs> onTokenReceived;
    MessagingEvent<MessageReceivedEventArgs> onMessageReceived;
    bool IsAvailable = false;
};

} // namespace

void FirebaseMessagingWrapper::ListenForInit() {
    FirebaseAppWrapper::OnAvailable().Add(&Init);
}

bool FirebaseMessagingWrapper::IsAvailable() {
    return Service<State>().IsAvailable;
}

MessagingEvent<TokenReceivedEventArgs>& FirebaseMessagingWrapper::OnTokenReceived() {
    return IsAvailable() ? Messaging().TokenReceived() : Service<State>().onTokenReceived;
}

MessagingEvent<MessageReceivedEventArgs>& FirebaseMessagingWrapper::OnMessageReceived() {
    return IsAvailable() ? Messaging().MessageReceived() : Service<State>().onMessageReceived;
}

Async<> FirebaseMessagingWrapper::SubscribeAsync(const std::string& topic) {
    return Messaging().SubscribeAsync(topic);
}

Async<> FirebaseMessagingWrapper::UnsubscribeAsync(const std::string& topic) {
    return Messaging().UnsubscribeAsync(topic);
}

void FirebaseMessagingWrapper::Init() {
    Log::Info("[{0}] Init", Tag);
    State& state = Service<State>();
    Messaging().TokenReceived().TakeHandlersOf(state.onTokenReceived);
    Messaging().MessageReceived().TakeHandlersOf(state.onMessageReceived);
    state.IsAvailable = true;
}

} // namespace Bramblewick::FirebaseWrapper
