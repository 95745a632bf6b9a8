/*
 * Creates assets from JSON and keeps one shared instance for each name in the `AssetStore` of the
 * runtime. A lookup tries the instances already listed, then the JSON given to `Provide`, then the
 * file under "data/". The new object is listed first and filled afterwards, so that references can
 * run in circles. `Find` and `Load` share this path and differ only in how they report a missing
 * asset or a wrong type, while inline assets are never listed.
 */
#include "engine/data/Assets.h"

#include "engine/core/Runtime.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/JsonShape.h"
#include "engine/data/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace Bramblewick {
namespace {

// Not owned. The resolver must outlive every read that uses it, and it is null until
// `SetReferenceResolver` is called.
const ReferenceResolver* referenceResolver = nullptr;

std::string PathOf(std::string_view name) {
    return fmt::format("data/{0}.json", name);
}

std::shared_ptr<Asset> CreateAsset(const Json& json, const ClassInfo& declared) {
    // The declared class serves only when the JSON names no type and the class is more specific
    // than `Asset`. Assets read by name are declared as plain `Asset`, so their JSON needs a
    // "type".
    const bool isDeclared = !ExpectObject(json).contains("type") && declared.Create && declared.Id != typeid(Asset);
    std::shared_ptr<Living> instance =
        isDeclared ? declared.Create() : TypeRegistry::Create(ExpectText(ExpectMember(json, "type")));
    // This check must come before the cast to `Asset` below, which tests nothing itself.
    if (!declared.IsInstance(*instance)) {
        throw DataError(fmt::format("the type \"{0}\" is not a {1}", ExpectText(json["type"]), declared.Name()));
    }
    // Only a pointer that starts out as an `Asset` enables shared_from_this.
    return {static_cast<Asset*>(instance.get()), [instance](Asset*) mutable { instance.reset(); }};
}

} // namespace

class AssetStore : public Living {
public:
    AssetStore() {
        Runtime::Current().AddShutdownStep(ShutdownPhase::Assets, this, [this] { Release(); });
    }

    std::shared_ptr<Asset> Find(std::string_view name) {
        if (const auto known = _named.find(name); known != _named.end()) {
            return known->second;
        }
        const auto provided = _provided.find(name);
        // Only a missing asset gives null. One that exists but is malformed throws from the read.
        if (provided == _provided.end() && !AssetFiles::Find(PathOf(name))) {
            return nullptr;
        }
        return Read(name, provided != _provided.end() ? provided->second : AssetFiles::ReadJson(PathOf(name)));
    }

    void Add(std::string_view name, const std::shared_ptr<Asset>& asset) {
        asset->_resourceName = name;
        // An asset without a name is completed but not listed, so no lookup finds it. A listed
        // name is replaced, and whoever holds the old asset keeps it.
        if (!name.empty()) {
            _named.insert_or_assign(std::string(name), asset);
        }
        asset->OnLoaded();
    }

    void Provide(std::string_view name, std::string_view json) {
        // Drops the instance so that the next lookup reads the new JSON. Pointers handed out
        // before still lead to the old one.
        _named.erase(std::string(name));
        _provided.insert_or_assign(std::string(name), AnyJson::Parse(json));
    }

    static void ReadFields(Asset& asset, const Json& json, const ReadOptions& options) {
        const RecordType& table = asset.Class().Table();
        // "name" gives the resource name only if the class has no field of its own called that;
        // otherwise it is read like any other field.
        if (json.contains("name") && !table.FindField("name")) {
            asset._resourceName = ExpectText(json["name"]);
            table.Read(RecordOf(asset), json, options, {"type", "name"});
        } else {
            table.Read(RecordOf(asset), json, options, {"type"});
        }
        asset.OnLoaded();
    }

private:
    std::shared_ptr<Asset> Read(std::string_view name, const AnyJson& json) {
        try {
            std::shared_ptr<Asset> asset = CreateAsset(json.Value(), ClassOf<Asset>());
            asset->_resourceName = name;
            // Listed before it is read, because assets may refer to each other.
            _named.emplace(name, asset);
            // When A refers to B and B back to A, B gets the listed A while its fields are still
            // being read and before its `OnLoaded`.
            ReadFields(*asset, json.Value(), {.Strict = true, .References = referenceResolver});
            return asset;
        } catch (const DataError& error) {
            // Takes the half-read asset off the list, so that a later lookup tries again instead
            // of returning it.
            _named.erase(std::string(name));
            throw error.In(PathOf(name));
        } catch (...) {
            _named.erase(std::string(name));
            throw;
        }
    }

    // Assets that refer to each other would keep each other alive, so their fields go back to the defaults.
    void Release() {
        // The list is emptied first, and the loop runs over the detached copy. An asset that is
        // still held elsewhere lives on with default fields.
        for (const auto& [name, asset] : std::exchange(_named, {})) {
            if (const ClassInfo& type = asset->Class(); type.Create) {
                type.Table().Copy(RecordOf(*type.Create()), RecordOf(*asset), {});
            }
        }
    }

    // `std::less<>` allows lookups by `string_view` without building a string.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _named;
    std::map<std::string, AnyJson, std::less<>> _provided;
};

std::shared_ptr<Asset> Assets::Find(std::string_view name, const ClassInfo& type) {
    std::shared_ptr<Asset> asset = Service<AssetStore>().Find(name);
    // A wrong type gives null just like a missing asset; `Load` tells the two apart.
    return asset && type.IsInstance(*asset) ? asset : nullptr;
}

std::shared_ptr<Asset> Assets::Load(std::string_view name, const ClassInfo& type) {
    std::shared_ptr<Asset> asset = Service<AssetStore>().Find(name);
    if (!asset) {
        throw DataError(fmt::format("the asset {0} is missing", PathOf(name)));
    }
    if (!type.IsInstance(*asset)) {
        throw DataError(fmt::format("{0} is a {1}, not a {2}", PathOf(name), asset->Class().Name(), type.Name()));
    }
    return asset;
}

void Assets::Add(std::string_view name, const std::shared_ptr<Asset>& asset) {
    Service<AssetStore>().Add(name, asset);
}

void Assets::Provide(std::string_view name, std::string_view json) {
    Service<AssetStore>().Provide(name, json);
}

std::shared_ptr<Asset> Assets::ReadInline(const Json& json, const ClassInfo& declared, const ReadOptions& options) {
    // Every call makes a new object, and the caller's options decide how strictly it is read and
    // how references are resolved.
    std::shared_ptr<Asset> asset = CreateAsset(json, declared);
    AssetStore::ReadFields(*asset, json, options);
    return asset;
}

void Assets::SetReferenceResolver(const ReferenceResolver& resolver) {
    referenceResolver = &resolver;
}

} // namespace Bramblewick
