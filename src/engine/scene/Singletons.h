#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

/// The steps that the components which exist once, and outlive scene loads, have in common.
namespace Bramblewick::Singletons {

/// The component of that class in the loaded scenes, which from now on outlives them; none when there is none.
/// Of several it gives the first, leaves it in its scene and logs an error.
Ref<Component> Adopt(const ClassInfo& type);

/// For an instance that is asked for after its end.
void WarnOfDestroyedInstance(const ClassInfo& type);

/// The name of the object of an instance that had to be made.
std::string ObjectName(const ClassInfo& type);

/// The one in the loaded scenes; else one made from the template named like the class, or on an empty object.
template <class T>
Ref<T> FindOrCreate() {
    const ClassInfo& type = ClassOf<T>();
    if (const Ref<Component> found = Adopt(type)) {
        return found.As<T>();
    }
    const Ref<SceneObject> original = Templates::Find(type.Name());
    const Ref<SceneObject> object = original ? Instantiate(original) : SceneObject::Create(type.Name());
    const Ref<T> created = object->GetOrAdd<T>();
    object->SetName(ObjectName(type));
    Scenes::KeepAcrossScenes(object);
    return created;
}

} // namespace Bramblewick::Singletons
