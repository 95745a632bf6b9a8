/*
 * Keeps one list of objects, the first `_amount` in use and the rest spare, and grows it from the
 * template when it is too short. Asking for an amount moves that boundary, switches the objects on
 * or off and rebuilds a second list, which the event carries. The second list goes by each
 * object's active flag, so an active object that was placed in the scene can be in it without
 * being in use.
 */
#include "ui/navigation/cells/AutoInstantiator.h"

#include "engine/core/Lists.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void AutoInstantiator::Describe(Fields<AutoInstantiator>& fields) {
    fields.Add("template", &AutoInstantiator::_template)
        .Add("container", &AutoInstantiator::_container)
        .Add("objects", &AutoInstantiator::_objects)
        .Add("InstancesUpdated", &AutoInstantiator::InstancesUpdated);
}

void AutoInstantiator::CreatePool() {
    // The flag is set before any work, so that a call back into the pool from `InstanceAdded` or a
    // listener returns at once.
    if (std::exchange(_poolCreated, true)) {
        return;
    }
    // Ahead of the event, whose listeners may ask for instances.
    if (!_container) {
        _container = &Object();
    }
    // Walks a copy, as an override of `InstanceAdded` may change the list.
    for (const Ref<SceneObject>& object : std::vector(_objects)) {
        InstanceAdded(object);
    }
    UpdateInstances();
}

std::vector<Ref<SceneObject>> AutoInstantiator::Resize(int amount) {
    CreatePool();
    amount = std::max(amount, 0);
    // Runs to the larger of size and amount: with 5 objects and an amount of 3 the last two are
    // switched off, with 2 objects a third is made.
    for (int i = 0; i < std::ssize(_objects) || i < amount; ++i) {
        if (i == std::ssize(_objects)) {
            Grow();
        }
        _objects[i]->SetActive(i < amount);
    }
    _amount = amount;
    // Copied before the event, whose listeners may resize the pool again.
    std::vector<Ref<SceneObject>> inUse = InUse();
    UpdateInstances();
    return inUse;
}

std::vector<Ref<SceneObject>> AutoInstantiator::InUse() {
    CreatePool();
    return {_objects.begin(), _objects.begin() + _amount};
}

Ref<SceneObject> AutoInstantiator::UseOneMore() {
    CreatePool();
    if (std::ssize(_objects) == _amount) {
        Grow();
    }
    const Ref<SceneObject> object = _objects[_amount++];
    object->SetActive(true);
    UpdateInstances();
    return object;
}

void AutoInstantiator::Grow() {
    const Ref<SceneObject> object = Instantiate(_template, _container);
    _objects.push_back(object);
    InstanceAdded(object);
}

void AutoInstantiator::GiveBackInstance(const Ref<SceneObject>& object) {
    CreatePool();
    if (Lists::Contains(_activeInstances, object)) {
        const Ref<SceneObject> spare = Release(object);
        // At the end it lies behind the objects in use, where spares belong.
        _objects.push_back(spare);
        spare->SetActive(false);
    }
}

Ref<SceneObject> AutoInstantiator::RemoveInstance(int index) {
    CreatePool();
    if (_activeInstances.empty()) {
        return nullptr;
    }
    const Ref<SceneObject> removed =
        Release(_activeInstances[std::clamp(index, 0, static_cast<int>(_activeInstances.size()) - 1)]);
    InstancesUpdated.Raise(_activeInstances);
    return removed;
}

void AutoInstantiator::InsertInstance(const Ref<SceneObject>& object, int index) {
    CreatePool();
    object->SetParent(_container, Keep::World);
    _activeInstances.insert(_activeInstances.begin() + std::clamp(index, 0, static_cast<int>(_activeInstances.size())),
                            object);
    // Joins as the last one in use: with 3 in use it lands at index 3, the count becomes 4 and the
    // spares move up.
    _objects.insert(_objects.begin() + _amount++, object);
    InstanceAdded(object);
    InstancesUpdated.Raise(_activeInstances);
}

// Taken by value, because a caller may pass a reference into a list that is edited here.
Ref<SceneObject> AutoInstantiator::Release(Ref<SceneObject> object) {
    std::erase(_activeInstances, object);
    const auto place = std::find(_objects.begin(), _objects.end(), object);
    // An active object beyond the boundary was not counted, so taking it out leaves the count
    // alone.
    if (place - _objects.begin() < _amount) {
        --_amount;
    }
    _objects.erase(place);
    return object;
}

void AutoInstantiator::UpdateInstances() {
    _activeInstances.clear();
    std::ranges::copy_if(_objects, std::back_inserter(_activeInstances),
                         [](const Ref<SceneObject>& object) { return object && object->Active(); });
    InstancesUpdated.Raise(_activeInstances);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
