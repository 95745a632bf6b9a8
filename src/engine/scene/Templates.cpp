/*
 * Keeps templates listed by name and builds them from JSON. Load looks in the list first and
 * otherwise reads the file and passes it to Build, which Parse calls directly with its own text.
 * Build makes the object under a dormant root of its own, lists it, and only then reads its
 * fields.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Runtime.h"
#include "engine/data/AssetFiles.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/TemplateExpander.h"

#include <map>

namespace Bramblewick {
namespace {

struct LoadedTemplates {
    std::map<std::string, Ref<SceneObject>, std::less<>> ByName;
};

Ref<SceneObject> Build(std::string_view name, const AnyJson& json) {
    SceneObject& root = Service<SceneGraph>().AddDormantRoot("");
    try {
        SceneReader reader(TemplatePath(name));
        SceneObject& object = reader.CreateTemplate(json.Value(), name, root);
        // Listed before it is read, because templates and assets may refer to each other.
        Service<LoadedTemplates>().ByName.insert_or_assign(std::string(name), &object);
        reader.ReadFields(std::numeric_limits<size_t>::max());
        return &object;
    } catch (...) {
        DestroyNow(&root);
        throw;
    }
}

Ref<SceneObject> Known(std::string_view name) {
    const auto& loaded = Service<LoadedTemplates>().ByName;
    const auto found = loaded.find(name);
    // A template parsed without a name is listed under the empty one, but is not found by it.
    return found == loaded.end() || name.empty() ? nullptr : found->second;
}

} // namespace

Ref<SceneObject> Templates::Find(std::string_view name) {
    // The || binds tighter than the ?:, so a listed name is enough and a parsed template needs no
    // file.
    return Known(name) || AssetFiles::Find(TemplatePath(name)) ? Load(name) : nullptr;
}

Ref<SceneObject> Templates::Load(std::string_view name) {
    const Ref<SceneObject> known = Known(name);
    return known ? known : Build(name, AssetFiles::ReadJson(TemplatePath(name)));
}

Ref<SceneObject> Templates::Parse(std::string_view json, std::string_view name) {
    return Build(name, AnyJson::Parse(json));
}

} // namespace Bramblewick
