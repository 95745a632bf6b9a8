#pragma once

#include "engine/data/Asset.h"

/// Loads assets by resource name: "Chains" is the file `data/Chains.json`, which holds `{"type": ..., fields}`.
/// A malformed file always throws `DataError`.
namespace Bramblewick::Assets {

/// The type-erased forms of the functions below.
std::shared_ptr<Asset> Find(std::string_view name, const ClassInfo& type);
std::shared_ptr<Asset> Load(std::string_view name, const ClassInfo& type);
void Add(std::string_view name, const std::shared_ptr<Asset>& asset);

/// Null when there is no such asset or it is not a `T`.
template <class T>
std::shared_ptr<T> Find(std::string_view name) {
    return std::static_pointer_cast<T>(Find(name, ClassOf<T>()));
}

/// Throws `DataError` where `Find` gives null.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(name, ClassOf<T>()));
}

/// Makes an asset in code. With a name, later loads of that name give this one.
template <class T, class... Arguments>
std::shared_ptr<T> Create(std::string_view name = {}, Arguments&&... arguments) {
    std::shared_ptr<T> asset = MakeInstance<T>(std::forward<Arguments>(arguments)...);
    Add(name, asset);
    return asset;
}

/// Makes later loads of `name` read this JSON text in place of the file.
void Provide(std::string_view name, std::string_view json);

/// Reads an asset that a data file spells out in place. Its "type" defaults to the declared one.
std::shared_ptr<Asset> ReadInline(const Json& json, const ClassInfo& declared, const ReadOptions& options);

/// Says how references in asset files are resolved. The resolver must outlive every runtime.
void SetReferenceResolver(const ReferenceResolver& resolver);

} // namespace Bramblewick::Assets
