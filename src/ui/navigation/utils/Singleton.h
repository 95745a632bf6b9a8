#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "ui/navigation/utils/SingleObject.h"

namespace Bramblewick::Jov::Core::Utils::Singleton {

class SingletonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of a component `T` of which one instance outlives scene loads. A second one destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// Both the tag and the name of the instance's object.
    static std::string ObjectTag() { return SingleObject::Tag(ClassOf<T>().Name()); }

    /// Found by its tag, or made from the template named like `T`. Throws `SingletonException` when neither gives one.
    static Ref<T> Instance() {
        if (!Shared()._instance) {
            FindOrCreateObject();
        }
        return GetInstance();
    }

protected:
    void OnCreated() override {
        DisableObject();
        if (SingleObject::DestroyIfSecondary(*this, Shared()._instance.Get())) {
            return;
        }
        Shared()._instance = static_cast<T*>(this);
        GetInstance();
    }

    void OnDestroyed() override {
        if (!SingleObject::IsSecondary(*this, Shared()._instance.Get())) {
            DisposeOriginal();
        }
    }

    virtual void DisposeOriginal() { Shared() = {}; }
    virtual void EnableObject() {}
    /// Runs first in the creation of every instance.
    virtual void DisableObject() {}

private:
    struct State {
        Ref<T> _instance;
        bool _setupComplete = false;
    };

    static State& Shared() { return Service<State>(); }

    static Ref<T> GetInstance() {
        if (!Shared()._setupComplete) {
            SetupInstance();
        }
        return Shared()._instance;
    }

    static void FindOrCreateObject() {
        const Ref<SceneObject> tagged = FindObjectFromTag();
        const Ref<SceneObject> object = tagged ? tagged : InstantiateObject();
        Shared()._instance = object->Get<T>();
        if (!Shared()._instance) {
            throw SingletonException("The " + ClassOf<T>().Name() +
                                     " component is missing from its object template, which must not be modified.");
        }
    }

    static Ref<SceneObject> FindObjectFromTag() { return Scenes::FindByTag(ObjectTag()); }

    static Ref<SceneObject> InstantiateObject() {
        const Ref<SceneObject> original = Templates::Find(ClassOf<T>().Name());
        const Ref<SceneObject> copy = original ? Instantiate(original) : nullptr;
        if (!copy) {
            throw SingletonException("The object template " + ClassOf<T>().Name() +
                                     " cannot be found, so the module cannot run.");
        }
        return copy;
    }

    static void SetupInstance() {
        SingleObject::SetUp(Shared()._instance->Object(), ObjectTag());
        Shared()._setupComplete = true;
    }
};

} // namespace Bramblewick::Jov::Core::Utils::Singleton
