/*
 * Turns parsed JSON into objects and components in two passes. CreateObject makes an object,
 * attaches its components by their "type", queues their JSON in _unread and recurses into the
 * children. ReadFields then works through that queue in batches, so the caller must have created
 * all objects before the first batch. A DataError gains the object's path and then the file on its
 * way out.
 */
#include "engine/scene/SceneReader.h"

#include "engine/data/JsonShape.h"
#include "engine/data/Serialize.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/ObjectResolver.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateExpander.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Bramblewick {
namespace {

// decltype(auto) passes a returned reference through, which CreateTemplate needs because a
// SceneObject cannot be copied.
template <class Action>
decltype(auto) At(std::string_view place, Action action) {
    try {
        return action();
    } catch (const DataError& error) {
        throw error.In(place);
    }
}

std::unique_ptr<Component> CreateComponent(const Json& json) {
    const std::string& type = ExpectText(ExpectMember(json, "type"));
    std::unique_ptr<Living> instance = TypeRegistry::Create(type);
    // Checked before release(), so an instance of the wrong type is still owned and gets freed by
    // the throw. A null instance fails here too.
    if (!dynamic_cast<Component*>(instance.get())) {
        throw DataError(fmt::format("\"{0}\" is not a component", type));
    }
    return std::unique_ptr<Component>(static_cast<Component*>(instance.release()));
}

void ReadComponent(Component& component, const Json& json) {
    const ObjectResolver references(&component.Object());
    const ReadOptions options{.Strict = true, .References = &references};
    try {
        component.Class().Table().Read(RecordOf(component), json, options, {"type", "enabled"});
        // Comes after the table read, so whatever SetEnabled sets off finds the fields filled.
        if (json.contains("enabled")) {
            component.SetEnabled(FromJson<bool>(AnyJson(json["enabled"]), options));
        }
    } catch (const DataError& error) {
        throw error.InMember(component.Class().Name()).In(component.Object().Path());
    }
}

} // namespace

bool SceneReader::CreateNextOfScene(const Json& scene, SceneObject& root) {
    return At(_file, [&] {
        const auto& objects = ExpectList(ExpectMember(scene, "objects"));
        if (_created == objects.size()) {
            return false;
        }
        CreateObject(ExpandTemplates(objects[_created++]), root);
        return true;
    });
}

SceneObject& SceneReader::CreateTemplate(const Json& object, std::string_view name, SceneObject& root) {
    return At(_file, [&]() -> SceneObject& {
        Json expanded = ExpandTemplates(object);
        // Looks at the unexpanded object, so a name that came in by expansion is replaced.
        // "ui/Button" gives "Button"; without a slash, npos + 1 wraps to 0 and the whole name is
        // kept.
        if (!object.contains("name")) {
            expanded["name"] = name.substr(name.rfind('/') + 1);
        }
        return CreateObject(expanded, root);
    });
}

float SceneReader::ReadFields(size_t objects) {
    At(_file, [&] {
        for (; objects > 0 && _next < _unread.size(); --objects, ++_next) {
            const auto& [object, components] = _unread[_next];
            // The indexes match because CreateObject attached the components in the order of this
            // list.
            for (size_t index = 0; index < components.Value().size(); ++index) {
                ReadComponent(*object->Components()[index], components.Value()[index]);
            }
        }
    });
    // With 400 queued objects and batches of 150 this gives 0.375, 0.75 and 1. An empty queue
    // counts as done, which also avoids dividing by zero.
    return _next == _unread.size() ? 1 : static_cast<float>(_next) / static_cast<float>(_unread.size());
}

SceneObject& SceneReader::CreateObject(const Json& json, SceneObject& parent) {
    SceneObject& object = SceneGraph::AddObject(json.contains("name") ? ExpectText(json["name"]) : "", parent);
    try {
        RecordTypeOf<SceneObject>().Read(&object, json, {.Strict = true}, {"components", "children"});
        if (json.contains("components")) {
            for (const Json& component : json["components"]) {
                object.Attach(CreateComponent(component));
            }
            _unread.push_back({&object, AnyJson(json["components"])});
        }
    } catch (const DataError& error) {
        throw error.In(object.Path());
    }
    // Outside the try, because a child's error already carries its full path from the root and
    // would otherwise collect one more path per level.
    if (json.contains("children")) {
        for (const Json& child : json["children"]) {
            CreateObject(child, object);
        }
    }
    return object;
}

} // namespace Bramblewick
