#pragma once

#include "engine/data/ClassInfo.h"

/// The component and asset classes that data files can name. Each library registers its own, once per process.
namespace Bramblewick::TypeRegistry {

/// Registering a class again does nothing; giving its name to another class throws.
void Add(const ClassInfo& type, std::string_view name, std::string_view qualifiedName);

/// `qualifiedName` is an optional second name, such as "Jov.Core.Economy.ChestItemSource".
template <class T>
void Add(std::string_view name, std::string_view qualifiedName = {}) {
    Add(ClassOf<T>(), name, qualifiedName);
}

/// By either name; null when unknown.
const ClassInfo* Find(std::string_view name);

/// Makes an instance of a named class. Throws `DataError` when the class is unknown or abstract.
std::unique_ptr<Living> Create(std::string_view name);

} // namespace Bramblewick::TypeRegistry
