#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/data/ClassInfo.h"

#include <array>
#include <cstdint>
#include <typeinfo>

namespace Bramblewick {

class SceneObject;

/// Base of everything that gives a `SceneObject` behaviour. Add one with `SceneObject::Add` or in a data file.
/// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Living {
public:
    /// Hide this in a subclass to have its hooks run before (negative) or after those of other components.
    static constexpr int ExecutionOrder = 0;

    static void Describe(Fields<Component>&) {}

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries it. Not yet available in the constructor.
    [[nodiscard]] SceneObject& Object() const { return *_object; }
    [[nodiscard]] const ClassInfo& Class() const { return *_class; }

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed.
    /// On an inactive object nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.StopAll(); }

    /// Called by `MakeInstance`.
    template <class T>
    static void RememberClass(T& instance) {
        using Inherited = void (Component::*)();
        Component& component = instance;
        component._class = &ClassOf<T>();
        component._executionOrder = T::ExecutionOrder;
        // Only a hook that `T` does not replace can be named here and has the base's type.
        component._hasPass[EarlyUpdatePass] = !requires { Inherited{&T::OnEarlyUpdate}; };
        component._hasPass[UpdatePass] = !requires { Inherited{&T::OnUpdate}; };
        component._hasPass[LateUpdatePass] = !requires { Inherited{&T::OnLateUpdate}; };
    }

protected:
    /// Runs once, as soon as the object is active in the hierarchy, also on a disabled component.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Runs once, in a later pass than `OnEnabled` and before the first update.
    virtual void OnStart() {}
    virtual void OnEarlyUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    /// Runs only if `OnCreated` did. References to what is being destroyed are still valid.
    virtual void OnDestroyed() {}

    /// These three reach started components that are active and enabled.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// These four reach components between their `OnEnabled` and `OnDisabled`.
    virtual void OnRectChanged() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, changed its place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The rectangle of a direct child changed.
    virtual void OnChildResized() {}

private:
    friend class ComponentScheduler;
    friend class SceneObject;
    friend class Transform;

    enum Pass { StartPass, EarlyUpdatePass, UpdatePass, LateUpdatePass, PassCount };

    /// Runs whichever of the created, enabled and disabled hooks the current state calls for.
    void SyncHooks();
    void Run(void (Component::*hook)());

    SceneObject* _object = nullptr;
    const ClassInfo* _class = nullptr;
    RoutineSet _routines;
    int _executionOrder = 0;
    uint64_t _creationNumber = 0;
    std::array<bool, PassCount> _hasPass{};
    std::array<bool, PassCount> _listedInPass{};
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};

/// The component as a `T`, a base class or an interface, or null; what `dynamic_cast` gives. A failed
/// `dynamic_cast` compares class names, and layout, hit tests and lookups ask this of many components in every frame,
/// so the outcome for each class is remembered, in each thread on its own.
template <class T>
T* ComponentAs(Component& component) {
    if constexpr (std::is_base_of_v<std::remove_const_t<T>, Component>) {
        return &component;
    } else {
        struct Outcome {
            const std::type_info* Class;
            bool IsA;
        };
        constexpr std::size_t Slots = 64;
        thread_local std::array<Outcome, Slots> outcomes{};
        const std::type_info* type = &typeid(component);
        // The low bits of a type's address are those of its alignment.
        Outcome& outcome = outcomes[(reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots];
        if (outcome.Class != type) {
            outcome = {type, dynamic_cast<T*>(&component) != nullptr};
        }
        if (!outcome.IsA) {
            return nullptr;
        }
        if constexpr (requires { static_cast<T*>(&component); }) {
            return static_cast<T*>(&component);
        } else {
            // An interface is not reached by a static cast; a cast that succeeds is the cheap kind.
            return dynamic_cast<T*>(&component);
        }
    }
}

template <class T>
const T* ComponentAs(const Component& component) {
    return ComponentAs<const T>(const_cast<Component&>(component));
}

} // namespace Bramblewick
