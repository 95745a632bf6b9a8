#include "backend/core/facade/Singleton.h"

#include "engine/core/Log.h"
#include "engine/data/AssetFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace Bramblewick::FernholdApi::Singleton {

Ref<Component> Registration::Instance() {
    if (_applicationIsQuitting) {
        Log::Warning(
            "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning null.",
            _type.QualifiedName());
        return nullptr;
    }
    const std::scoped_lock lock(_lock);
    if (!_instance) {
        FindOrCreate();
    }
    return _instance;
}

void Registration::NoteDestroyed(const Component& component) {
    if (_instance && &_instance->Object() != &component.Object()) {
        return;
    }
    _applicationIsQuitting = true;
    _instance = nullptr;
}

void Registration::FindOrCreate() {
    std::vector<Ref<Component>> found = Scenes::FindAll<Component>();
    std::erase_if(found, [this](const Ref<Component>& component) { return !_type.IsInstance(*component); });
    if (found.empty()) {
        Create();
    } else {
        _instance = found.front();
        if (found.size() > 1) {
            Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.");
            return;
        }
        Log::Info("[Singleton] Using instance already created: {0}", _instance->Object().Name());
    }
    Scenes::KeepAcrossScenes(&_instance->Object());
}

void Registration::Create() {
    const std::string name = "(singleton) " + _type.QualifiedName();
    if (const Ref<SceneObject> original = Templates::Find(_type.Name())) {
        if (!FirstOn(*original)) {
            throw DataError(fmt::format("the template \"{0}\" has no {0} component", _type.Name()));
        }
        const Ref<SceneObject> object = Instantiate(original);
        object->SetName(name);
        _instance = FirstOn(*object);
    } else if (AssetFiles::Find(fmt::format("data/{0}.json", _type.Name()))) {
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
