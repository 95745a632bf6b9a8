/*
 * Finds or makes the one component of a class and remembers it. Instance first tries to adopt an
 * existing component; failing that, it makes one from a template or on a new object and keeps it
 * across scenes. Once NoteDestroyed has accepted the end of the instance, Instance returns null.
 */
#include "backend/core/facade/Singleton.h"

#include "engine/data/AssetFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Singletons.h"
#include "engine/scene/Templates.h"

namespace Bramblewick::FernholdApi::Singleton {

Ref<Component> Registration::Instance() {
    if (_applicationIsQuitting) {
        Singletons::WarnOfDestroyedInstance(_type);
        return nullptr;
    }
    // The mutex is recursive, so a component that asks for the instance while it is being created,
    // as Fernhold::OnCreated does, does not lock itself out.
    const std::scoped_lock lock(_lock);
    if (!_instance) {
        FindOrCreate();
    }
    return _instance;
}

void Registration::NoteDestroyed(const Component& component) {
    // The end of a duplicate on another object, such as the second Fernhold of a reloaded scene,
    // must not count as the end of the instance.
    if (_instance && &_instance->Object() != &component.Object()) {
        return;
    }
    _applicationIsQuitting = true;
    _instance = nullptr;
}

void Registration::FindOrCreate() {
    _instance = Singletons::Adopt(_type);
    if (!_instance) {
        Create();
        Scenes::KeepAcrossScenes(&_instance->Object());
    }
}

void Registration::Create() {
    const std::string name = Singletons::ObjectName(_type);
    if (const Ref<SceneObject> original = Templates::Find(_type.Name())) {
        if (!FirstOn(*original)) {
            throw DataError(fmt::format("the template \"{0}\" has no {0} component", _type.Name()));
        }
        const Ref<SceneObject> object = Instantiate(original);
        object->SetName(name);
        _instance = FirstOn(*object);
    } else if (AssetFiles::Find(fmt::format("data/{0}.json", _type.Name()))) {
        // Without this error, a file of that name that is no template would silently give way to
        // an empty object.
        throw DataError(fmt::format("the resource \"{0}\" is not a template", _type.Name()));
    } else {
        std::unique_ptr<Component> component(static_cast<Component*>(_type.Create().release()));
        _instance = SceneObject::Create(name)->Attach(std::move(component));
    }
}

Ref<Component> Registration::FirstOn(const SceneObject& object) const {
    for (const auto& component : object.Components()) {
        if (_type.IsInstance(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace Bramblewick::FernholdApi::Singleton
