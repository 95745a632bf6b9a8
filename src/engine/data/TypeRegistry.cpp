/*
 * Finds classes by name and creates objects from those names. `Add` enters a class under its
 * simple and its qualified name and remembers both for the way back from class to name. The
 * registry keeps only pointers, so each `ClassInfo` must outlive it.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>

namespace Bramblewick {
namespace {

struct ClassNames {
    std::string Simple;
    std::string Qualified;
};

struct Registry {
    std::map<std::string, const ClassInfo*, std::less<>> Classes;
    std::unordered_map<std::type_index, ClassNames> Names;
};

Registry& TheRegistry() {
    // Built on first use, so classes can be registered while static objects are still being
    // initialised.
    static Registry registry;
    return registry;
}

// A class that was never added gets its readable C++ type name for both.
ClassNames NamesOf(const ClassInfo& type) {
    const auto found = TheRegistry().Names.find(type.Id);
    return found != TheRegistry().Names.end() ? found->second
                                              : ClassNames{ReadableTypeName(type.Id), ReadableTypeName(type.Id)};
}

} // namespace

std::string ClassInfo::Name() const {
    return NamesOf(*this).Simple;
}

std::string ClassInfo::QualifiedName() const {
    return NamesOf(*this).Qualified;
}

void TypeRegistry::Add(const ClassInfo& type, std::string_view name, std::string_view qualifiedName) {
    const ClassNames names{std::string(name), std::string(qualifiedName.empty() ? name : qualifiedName)};
    for (const std::string& key : {names.Simple, names.Qualified}) {
        // Adding the same class again is harmless, since `emplace` then returns the entry with the
        // same address. The same holds when both names are equal, as with an empty
        // `qualifiedName`.
        if (TheRegistry().Classes.emplace(key, &type).first->second != &type) {
            throw std::logic_error(fmt::format("Two classes are registered as \"{0}\"", key));
        }
    }
    // Keeps the first pair: a class added under a second name is found by either, but reports the
    // first.
    TheRegistry().Names.emplace(type.Id, names);
}

const ClassInfo* TypeRegistry::Find(std::string_view name) {
    const auto found = TheRegistry().Classes.find(name);
    return found == TheRegistry().Classes.end() ? nullptr : found->second;
}

std::unique_ptr<Living> TypeRegistry::Create(std::string_view name) {
    const ClassInfo* type = Find(name);
    // A class without a `Create` function can be found but not made, and the message calls it
    // abstract.
    if (!type || !type->Create) {
        throw DataError(fmt::format("{0} type \"{1}\"", type ? "abstract" : "unknown", name));
    }
    return type->Create();
}

} // namespace Bramblewick
