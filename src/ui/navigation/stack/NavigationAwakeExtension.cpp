/*
 * Keeps the start-up events in one service object, so that the static accessors give whoever
 * raises an event and whoever listens to it the same instance.
 */
#include "ui/navigation/stack/NavigationAwakeExtension.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

struct StartUpEvents {
    Event<int64_t> OnLogin;
    Event<int, int> OnLoginFlowStep;
    Event<> OnForceUpdate;
};

} // namespace

Event<int64_t>& NavigationAwakeExtension::OnLogin() {
    return Service<StartUpEvents>().OnLogin;
}

Event<int, int>& NavigationAwakeExtension::OnLoginFlowStep() {
    return Service<StartUpEvents>().OnLoginFlowStep;
}

Event<>& NavigationAwakeExtension::OnForceUpdate() {
    return Service<StartUpEvents>().OnForceUpdate;
}

Async<> NavigationAwakeExtension::Behaviour() {
    co_await NextFrame();
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
