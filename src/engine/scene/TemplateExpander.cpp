/*
 * Turns an object's JSON that names templates into JSON without them. ExpandTemplates starts from
 * a copy of the named template, or from an empty object, and LayOver applies the object's own
 * members on top. Templates may use templates, so ExpandedTemplate calls ExpandTemplates on the
 * file it reads and caches the result by name. Children take the same path through MergeList,
 * which makes the whole run recursive.
 */
#include "engine/scene/TemplateExpander.h"

#include "engine/core/Runtime.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/JsonShape.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Bramblewick {
namespace {

/// An entry is null while its template is being expanded.
struct ExpandedTemplates {
    // ExpandedTemplate holds an iterator to its entry while nested templates add and erase others,
    // which a std::map allows.
    std::map<std::string, Json> ByName;
};

void LayOver(Json& base, const Json& changes);

Json* FindBy(Json& object, const char* list, const char* key, const Json& value) {
    // Without this test, operator[] would add a null member for a missing list, and get_ref would
    // throw on it.
    if (!object.contains(list)) {
        return nullptr;
    }
    Json& entries = object[list];
    const auto found = std::ranges::find_if(entries.get_ref<Json::array_t&>(), [&](const Json& entry) {
        return entry.contains(key) && entry[key] == value;
    });
    return found == entries.get_ref<Json::array_t&>().end() ? nullptr : &*found;
}

Json& DescendantAt(Json& object, std::string_view path) {
    // For "Panel/Title" this takes "Panel", and the call below goes on with "Title". Without a
    // slash, find gives npos and the name is the whole path.
    const std::string_view name = path.substr(0, path.find('/'));
    Json* child = FindBy(object, "children", "name", name);
    if (!child) {
        throw DataError(fmt::format("there is no child \"{0}\" to override", name));
    }
    return name == path ? *child : DescendantAt(*child, path.substr(name.size() + 1));
}

// Entries match only those of the base, so that one list can add two of a type or a name.
void MergeList(Json& base, const char* list, const char* key, const Json& entries) {
    const bool isChildren = list == std::string_view("children");
    Json added = Json::array();
    for (const Json& entry : ExpectList(entries)) {
        Json* existing = ExpectObject(entry).contains(key) ? FindBy(base, list, key, entry[key]) : nullptr;
        if (!existing) {
            added.push_back(isChildren ? ExpandTemplates(entry) : entry);
        } else if (!isChildren) {
            // Replaces top-level members of the component one by one; an object nested in one is
            // replaced whole, not merged.
            existing->update(entry);
        } else if (entry.contains("template")) {
            *existing = ExpandTemplates(entry);
        } else {
            LayOver(*existing, entry);
        }
    }
    for (Json& entry : added) {
        base[list].push_back(std::move(entry));
    }
}

/// An object that grows by itself copies every member, and all below it.
void MakeRoom(Json& object, size_t newMembers) {
    Json::object_t& members = object.get_ref<Json::object_t&>();
    Json::object_t roomier;
    roomier.reserve(members.size() + newMembers);
    for (auto& [name, value] : members) {
        roomier.emplace_back(name, std::move(value));
    }
    members.swap(roomier);
}

void LayOver(Json& base, const Json& changes) {
    MakeRoom(base, changes.size() + 1);
    for (const auto& [member, value] : ExpectObject(changes).get_ref<const Json::object_t&>()) {
        if (member == "components") {
            MergeList(base, "components", "type", value);
        } else if (member == "children") {
            MergeList(base, "children", "name", value);
        } else if (member == "overrides") {
            for (const auto& [path, nested] : ExpectObject(value).get_ref<const Json::object_t&>()) {
                // Members apply in order, so a path can reach children that a "children" member
                // ahead of it has just added.
                LayOver(DescendantAt(base, path), nested);
            }
        } else if (member != "template") {
            // Members apply in order, so a replaced one moves behind the shorthands it should win over.
            base.erase(member);
            base[member] = value;
        }
    }
}

Json ExpandedTemplate(const std::string& name) {
    auto& known = Service<ExpandedTemplates>().ByName;
    const auto [entry, isNew] = known.try_emplace(name);
    if (!isNew && entry->second.is_null()) {
        throw DataError(fmt::format("the template \"{0}\" contains itself", name));
    }
    try {
        if (isNew) {
            const AnyJson file = AssetFiles::ReadJson(TemplatePath(name));
            Json expanded = ExpandTemplates(file.Value());
            // Without a name in the file, "ui/Button" gives "Button"; for "Button", npos + 1 wraps
            // to 0 and the whole name stays. A name inherited from another template is
            // overwritten.
            expanded["name"] =
                file.Value().contains("name") ? file.Value()["name"] : Json(name.substr(name.rfind('/') + 1));
            entry->second = std::move(expanded);
        }
    } catch (...) {
        // A null entry left behind would make the next attempt report a template that contains
        // itself.
        known.erase(entry);
        throw;
    }
    // Returned as a copy, so what the caller lays over it leaves the cached one as it was.
    return entry->second;
}

} // namespace

std::string TemplatePath(std::string_view name) {
    return fmt::format("templates/{0}.json", name);
}

Json ExpandTemplates(const Json& object) {
    const bool usesTemplate = ExpectObject(object).contains("template");
    try {
        Json expanded = usesTemplate ? ExpandedTemplate(ExpectText(object["template"])) : Json::object();
        LayOver(expanded, object);
        return expanded;
    } catch (const DataError& error) {
        const char* label = object.contains("name") ? "name" : "template";
        throw object.contains(label) ? error.In(JsonText(object[label])) : error;
    }
}

} // namespace Bramblewick
