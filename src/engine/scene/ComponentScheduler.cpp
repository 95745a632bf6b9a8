/*
 * Drives the start and update hooks from frame steps. Enabled components wait in the joining list
 * of each pass they need; when the pass begins they move to its sorted list, and those no longer
 * running fall out. A component gets no update until its OnStart has run. Focus, pause and quit
 * messages go to a fresh list of components rather than through the pass lists.
 */
#include "engine/scene/ComponentScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"

namespace Bramblewick {

ComponentScheduler::ComponentScheduler() {
    Runtime& runtime = Runtime::Current();
    runtime.AddFrameStep(FramePhase::Start, this, [this] { RunStarts(); });
    runtime.AddFrameStep(FramePhase::EarlyUpdate, this,
                         [this] { RunUpdates(Component::EarlyUpdatePass, &Component::OnEarlyUpdate); });
    runtime.AddFrameStep(FramePhase::Update, this, [this] { RunUpdates(Component::UpdatePass, &Component::OnUpdate); });
    runtime.AddFrameStep(FramePhase::LateUpdate, this, [this] {
        // What was made during this frame starts now, so that it is not drawn half set up.
        RunStarts();
        RunUpdates(Component::LateUpdatePass, &Component::OnLateUpdate);
    });
    runtime.OnFocusChanged.Add(this, [this](bool focus) { Announce([focus](Component& to) { to.OnFocus(focus); }); });
    runtime.OnPauseChanged.Add(this, [this](bool pause) { Announce([pause](Component& to) { to.OnPause(pause); }); });
    runtime.AddShutdownStep(ShutdownPhase::Announce, this, [this] {
        // Raised before OnQuit, so that started components receive OnPause(true) first, through
        // the listener added above.
        Runtime::Current().OnPauseChanged.Raise(true);
        Announce([](Component& to) { to.OnQuit(); });
    });
}

void ComponentScheduler::Schedule(Component& component) {
    if (!component._started) {
        List(component, Component::StartPass);
    }
    for (const auto pass : {Component::EarlyUpdatePass, Component::UpdatePass, Component::LateUpdatePass}) {
        if (component._hasPass[pass]) {
            List(component, pass);
        }
    }
}

void ComponentScheduler::DropStopped() {
    for (int pass = 0; pass < Component::PassCount; ++pass) {
        DropStopped(static_cast<Component::Pass>(pass));
    }
}

bool ComponentScheduler::RunsBefore(const Component* first, const Component* second) {
    // The lower pair goes first: order -5 with creation number 9 runs before order 0 with number
    // 3.
    return std::pair(first->_executionOrder, first->_creationNumber) <
           std::pair(second->_executionOrder, second->_creationNumber);
}

void ComponentScheduler::List(Component& component, Component::Pass pass) {
    // The flag covers both lists, so a component disabled and enabled again between two passes is
    // not entered twice.
    if (!std::exchange(component._listedInPass[pass], true)) {
        _passes[pass].Joining.push_back(&component);
    }
}

void ComponentScheduler::Admit(Component::Pass pass) {
    DropStopped(pass);
    auto& [listed, joining] = _passes[pass];
    if (!joining.empty()) {
        listed.insert(listed.end(), joining.begin(), joining.end());
        joining.clear();
        std::ranges::sort(listed, RunsBefore);
    }
}

void ComponentScheduler::DropStopped(Component::Pass pass) {
    const auto hasStopped = [pass](Component* component) {
        // The flag follows the removal; left set, it would keep List from entering the component
        // when it is next enabled.
        component->_listedInPass[pass] = component->_running;
        return !component->_running;
    };
    std::erase_if(_passes[pass].Listed, hasStopped);
    std::erase_if(_passes[pass].Joining, hasStopped);
}

void ComponentScheduler::RunStarts() {
    auto& [listed, joining] = _passes[Component::StartPass];
    // An OnStart may enable or add components, which land in the joining list, so rounds go on
    // until one adds none.
    while (!joining.empty()) {
        Admit(Component::StartPass);
        for (Component* component : listed) {
            component->_listedInPass[Component::StartPass] = false;
            if (component->_running && !std::exchange(component->_started, true)) {
                component->Run(&Component::OnStart);
            }
        }
        listed.clear();
    }
}

void ComponentScheduler::RunUpdates(Component::Pass pass, void (Component::*hook)()) {
    Admit(pass);
    for (Component* component : _passes[pass].Listed) {
        // A component created in the early update can be admitted to the update pass unstarted; it
        // is skipped until RunStarts reaches it at the late update.
        if (component->_running && component->_started) {
            component->Run(hook);
        }
    }
}

void ComponentScheduler::Announce(const std::function<void(Component&)>& tell) {
    std::vector<Ref<Component>> components = Scenes::FindAll<Component>();
    std::ranges::sort(components, RunsBefore, &Ref<Component>::Get);
    for (const Ref<Component>& component : components) {
        // Checked again at its turn, since an earlier component may have destroyed or disabled
        // this one.
        if (component && component->_running && component->_started) {
            Log::Guarded([&] { tell(*component); });
        }
    }
}

} // namespace Bramblewick
