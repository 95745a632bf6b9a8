#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

using ObjectListEvent = BoundEvent<const std::vector<Ref<SceneObject>>&>;

/// A pool of instances of one template, for the rows of a list. It makes more when it is short, and deactivates those
/// that are not in use; it never destroys one.
class AutoInstantiator : public Component {
public:
    static void Describe(Fields<AutoInstantiator>& fields);

    /// Raised with the active instances.
    ObjectListEvent InstancesUpdated;

    /// Puts exactly that many instances in use. Those without a `T` are left out of the result.
    template <class T>
    std::vector<Ref<T>> GetInstances(int amount) {
        return ComponentsOf<T>(Resize(amount));
    }

    /// The instances in use. Those placed by the designer are not in use until they are asked for.
    template <class T>
    std::vector<Ref<T>> GetInstances() {
        return ComponentsOf<T>(InUse());
    }

    /// Puts one more in use.
    template <class T>
    Ref<T> GetNewInstance() {
        return UseOneMore()->template Get<T>();
    }

    /// Makes an active instance a spare one, without raising the event.
    void GiveBackInstance(const Ref<SceneObject>& object);
    /// Hands an active instance over to the caller; none when there is none. The index is clamped.
    Ref<SceneObject> RemoveInstance(int index);
    /// Takes an object into the pool, in use. The index is clamped.
    void InsertInstance(const Ref<SceneObject>& object, int index);

protected:
    void OnCreated() override { CreatePool(); }

    /// Called for every instance that joins the pool.
    virtual void InstanceAdded(const Ref<SceneObject>& /*object*/) {}

    [[nodiscard]] const std::vector<Ref<SceneObject>>& Objects() const { return _objects; }

private:
    template <class T>
    static std::vector<Ref<T>> ComponentsOf(const std::vector<Ref<SceneObject>>& objects) {
        std::vector<Ref<T>> components;
        for (const Ref<SceneObject>& object : objects) {
            if (const Ref<T> component = object->Get<T>()) {
                components.push_back(component);
            }
        }
        return components;
    }

    /// Acts once. Another component's creation may use the pool ahead of its own.
    void CreatePool();
    std::vector<Ref<SceneObject>> Resize(int amount);
    std::vector<Ref<SceneObject>> InUse();
    Ref<SceneObject> UseOneMore();
    void Grow();
    /// Takes an active instance out of both lists.
    Ref<SceneObject> Release(Ref<SceneObject> object);
    void UpdateInstances();

    Ref<SceneObject> _template;
    Ref<SceneObject> _container;
    std::vector<Ref<SceneObject>> _activeInstances;
    int _amount = 0;
    /// The first `_amount` are in use.
    std::vector<Ref<SceneObject>> _objects;
    bool _poolCreated = false;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
