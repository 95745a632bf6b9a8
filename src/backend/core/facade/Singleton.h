#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

#include <mutex>

namespace Bramblewick::FernholdApi::Singleton {

/// Keeps track of the one component of a class. It is the part of `Singleton` that does not depend on the class.
class Registration {
public:
    explicit Registration(const ClassInfo& type) : _type(type) {}

    Ref<Component> Instance();
    bool HasInstance() const { return static_cast<bool>(_instance); }
    void NoteDestroyed(const Component& component);

private:
    void FindOrCreate();
    void Create();
    Ref<Component> FirstOn(const SceneObject& object) const;

    const ClassInfo& _type;
    Ref<Component> _instance;
    std::recursive_mutex _lock;
    bool _applicationIsQuitting = false;
};

/// Base of a component `T` that exists once and outlives scene loads.
template <class T>
class Singleton : public Component {
public:
    /// The one in the loaded scenes; else one made from the template named like the class, or on an empty object.
    /// Once it has been destroyed there is none for the rest of the run, and asking logs a warning.
    static Ref<T> Instance() { return Service<Own>().Instance().template As<T>(); }
    /// Unlike `Instance`, it neither searches nor creates.
    static bool HasInstance() { return Service<Own>().HasInstance(); }

protected:
    /// An override must call it.
    void OnDestroyed() override { Service<Own>().NoteDestroyed(*this); }

private:
    friend T;
    Singleton() = default;

    struct Own : Registration {
        Own() : Registration(ClassOf<T>()) {}
    };
};

} // namespace Bramblewick::FernholdApi::Singleton
