/*
 * Lets handlers for push tokens and messages be added before messaging is ready. Until then they
 * collect in a `Pending` inside `UntilReady`; when the app wrapper reports readiness, `Init` opens
 * that gate and `HandOver` passes them to the service's own events, which the accessors return
 * from then on. `ListenForInit` must be called for this to start.
 */
#include "telemetry/services/wrappers/FirebaseMessagingWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "telemetry/services/wrappers/FirebaseAppWrapper.h"
#include "telemetry/services/wrappers/UntilReady.h"

namespace Bramblewick::FirebaseWrapper {
namespace {

using namespace Telemetry;

struct Pending {
    MessagingEvent<TokenReceivedEventArgs> onTokenReceived;
    MessagingEvent<MessageReceivedEventArgs> onMessageReceived;

    bool IsEmpty() const { return onTokenReceived.Empty() && onMessageReceived.Empty(); }
};

UntilReady<Pending>& Handlers() {
    return Service<UntilReady<Pending>>();
}

// `Open` has already put an empty `Pending` in the gate, so a handler added during the hand-over
// waits there and goes out in the next round.
void HandOver(Pending pending) {
    Messaging().TokenReceived().TakeHandlersOf(pending.onTokenReceived);
    Messaging().MessageReceived().TakeHandlersOf(pending.onMessageReceived);
}

} // namespace

void FirebaseMessagingWrapper::ListenForInit() {
    FirebaseAppWrapper::OnAvailable().Add(&Init);
}

bool FirebaseMessagingWrapper::IsAvailable() {
    return Handlers().IsAvailable();
}

MessagingEvent<TokenReceivedEventArgs>& FirebaseMessagingWrapper::OnTokenReceived() {
    return IsAvailable() ? Messaging().TokenReceived() : Handlers().Waiting().onTokenReceived;
}

MessagingEvent<MessageReceivedEventArgs>& FirebaseMessagingWrapper::OnMessageReceived() {
    return IsAvailable() ? Messaging().MessageReceived() : Handlers().Waiting().onMessageReceived;
}

Async<> FirebaseMessagingWrapper::SubscribeAsync(const std::string& topic) {
    return Messaging().SubscribeAsync(topic);
}

Async<> FirebaseMessagingWrapper::UnsubscribeAsync(const std::string& topic) {
    return Messaging().UnsubscribeAsync(topic);
}

void FirebaseMessagingWrapper::Init() {
    Log::Info("[{0}] Init", Tag);
    Handlers().Open(HandOver);
}

} // namespace Bramblewick::FirebaseWrapper
