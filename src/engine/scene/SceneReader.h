#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick {

/// Builds the objects of a scene or template file under a dormant root. All objects and components are made before
/// any component's fields are read, so that references can point anywhere. Errors are `DataError`s that name the file
/// and the object.
class SceneReader {
public:
    explicit SceneReader(std::string file) : _file(std::move(file)) {}

    /// Creates the next of a scene's top objects with all below it. False when none was left.
    bool CreateNextOfScene(const Json& scene, SceneObject& root);
    SceneObject& CreateTemplate(const Json& object, std::string_view name, SceneObject& root);

    /// Reads the component fields of up to `objects` more objects, and tells which share is done.
    float ReadFields(size_t objects);

private:
    struct Unread {
        SceneObject* Object;
        AnyJson Components;
    };

    SceneObject& CreateObject(const Json& json, SceneObject& parent);

    std::string _file;
    std::vector<Unread> _unread;
    size_t _created = 0;
    size_t _next = 0;
};

} // namespace Bramblewick
