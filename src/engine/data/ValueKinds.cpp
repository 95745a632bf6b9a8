/*
 * Moves values between JSON and memory for each kind of field, knowing them only as `void*`. Each
 * method works through the hooks that a typed subclass supplies, such as `Assign`, `Fill` or `At`.
 * Lists, maps and nullables recurse into the value type of what they hold and pass on the same
 * options, form or clone map. A `DataError` from deep inside gains one path step at each list or
 * map that it passes on its way out.
 */
#include "engine/data/ValueKinds.h"

#include "engine/data/Assets.h"
#include "engine/data/JsonShape.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::ValueKinds {

void Text::Read(void* value, const Json& json, const ReadOptions&) const {
    try {
        // `Assign` may run a codec's own parser, which can throw a plain `std::runtime_error`. It
        // leaves here as a `DataError`, the only kind to which lists and maps add a path.
        Assign(value, json.is_null() ? nullptr : &ExpectText(json));
    } catch (const std::runtime_error& error) {
        throw DataError(error.what());
    }
}

void Text::Write(const void* value, Json& json, JsonForm) const {
    json = ToText(value);
}

void Enum::Read(void* value, const Json& json, const ReadOptions& options) const {
    // Starts from the present number, so that a codec that leaves `number` alone also leaves the
    // field alone.
    int64_t number = Get(value);
    if (json.is_string() && Names()) {
        if (const auto named = Names()->ValueOf(ExpectText(json))) {
            Set(value, *named);
            return;
        }
        // Without `Strict`, an unknown name goes on to the integer codec, as does any text when
        // the enumeration has no names.
        if (options.Strict) {
            throw DataError(fmt::format("unknown value \"{0}\"", ExpectText(json)));
        }
    }
    Codec<int64_t>::Read(number, json, options);
    Set(value, number);
}

void Enum::Write(const void* value, Json& json, JsonForm) const {
    json = Get(value);
}

void Record::Read(void* value, const Json& json, const ReadOptions& options) const {
    // Null leaves the record as it is, rather than resetting it.
    if (!json.is_null()) {
        Table().Read(value, json, options);
    }
}

void Record::Write(const void* value, Json& json, JsonForm form) const {
    Table().Write(value, json, form);
}

void Record::Copy(const void* from, void* to, const CloneMap& clones) const {
    Table().Copy(from, to, clones);
}

void Nullable::Read(void* value, const Json& json, const ReadOptions& options) const {
    // With `SingleAsList`, null stands for a list with one null element, so it must reach
    // `List::Read` instead of emptying the holder.
    const bool nullIsAnElement = options.SingleAsList && dynamic_cast<const List*>(&Inner());
    if (json.is_null() && !nullIsAnElement) {
        Reset(value);
    } else if (options.Converter && Adopts() && options.Converter->CanConvert(Inner())) {
        // The converter makes a whole new value, so it is asked only where the holder can adopt
        // one. The branch below reads into the present value and keeps what the JSON omits.
        Adopts()(value, options.Converter->ReadJson(Inner(), json, options));
    } else {
        Inner().Read(Fill(value), json, options);
    }
}

void Nullable::Write(const void* value, Json& json, JsonForm form) const {
    if (const void* inner = Peek(value)) {
        Inner().Write(inner, json, form);
    } else if (form == JsonForm::Save) {
        // The temporary default value lives until the end of this statement, long enough to be
        // written.
        Inner().Write(Inner().Create().get(), json, form);
    } else {
        json = nullptr;
    }
}

void Nullable::Copy(const void* from, void* to, const CloneMap& clones) const {
    // Emptying first makes `Fill` create a new inner value. Otherwise a shared pointer would be
    // copied into an object that other holders still use.
    Reset(to);
    if (const void* inner = Peek(from)) {
        Inner().Copy(inner, Fill(to), clones);
    }
}

void List::Read(void* value, const Json& json, const ReadOptions& options) const {
    if (options.SingleAsList && !json.is_array()) {
        // The second call sees an array and so goes no deeper: 7 becomes [7], and null becomes
        // [null].
        Read(value, Json::array({json}), options);
        return;
    }
    // Elements start from their defaults, so nothing of the old ones shows through. Null has size
    // 0, which empties the list and skips the loop.
    Refill(value, json.is_null() ? 0 : ExpectList(json).size());
    for (size_t index = 0; index < json.size(); ++index) {
        try {
            Element().Read(At(value, index), json[index], options);
        } catch (const DataError& error) {
            throw error.InMember(fmt::format("[{0}]", index));
        }
    }
}

void List::Write(const void* value, Json& json, JsonForm form) const {
    // Starts with one null per element, to be written in place. An empty list gives [] and not
    // null.
    json = Json::array_t(Size(value));
    for (size_t index = 0; index < json.size(); ++index) {
        Element().Write(At(value, index), json[index], form);
    }
}

void List::Copy(const void* from, void* to, const CloneMap& clones) const {
    Refill(to, Size(from));
    for (size_t index = 0; index < Size(from); ++index) {
        Element().Copy(At(from, index), At(to, index), clones);
    }
}

void Map::Read(void* value, const Json& json, const ReadOptions& options) const {
    Clear(value);
    if (json.is_null()) {
        return;
    }
    const std::shared_ptr<void> key = Key().Create();
    for (const auto& [name, member] : ExpectObject(json).get_ref<const Json::object_t&>()) {
        try {
            // One key object serves all entries, since `Insert` copies it. Default options are not
            // strict, which lets an integer key be read from a text such as "12".
            Key().Read(key.get(), name, {});
            Mapped().Read(Insert(value, key.get()), member, options);
        } catch (const DataError& error) {
            throw error.InMember(name);
        }
    }
}

void Map::Write(const void* value, Json& json, JsonForm form) const {
    json = Json::object();
    ForEach(value, [&](const void* key, const void* mapped) { Mapped().Write(mapped, json[KeyText(key)], form); });
}

void Map::Copy(const void* from, void* to, const CloneMap& clones) const {
    Clear(to);
    ForEach(from, [&](const void* key, const void* mapped) { Mapped().Copy(mapped, Insert(to, key), clones); });
}

void Reference::Read(void* value, const Json& json, const ReadOptions& options) const {
    if (json.is_null() || !options.References) {
        Assign(value, nullptr);
    } else {
        // The resolver knows only `Living`, so the field's own type check goes along to pick the
        // fitting object or component.
        Assign(value, &options.References->Resolve(ExpectText(json), [this](Living& found) { return Accepts(found); }));
    }
}

void Reference::Write(const void*, Json& json, JsonForm) const {
    json = nullptr;
}

void Reference::Copy(const void* from, void* to, const CloneMap& clones) const {
    Living* target = Target(from);
    const auto clone = clones.find(target);
    // A target inside the cloned tree is swapped for its copy; one outside it stays the same
    // object.
    Assign(to, clone == clones.end() ? target : clone->second);
}

void SharedAsset::Read(void* value, const Json& json, const ReadOptions& options) const {
    // NOLINTNEXTLINE(readability-container-size-empty): an empty text, which `empty()` does not detect.
    if (json.is_null() || json == "") {
        Assign(value, nullptr);
    } else if (json.is_object() && options.Strict) {
        Assign(value, Assets::ReadInline(json, Declared(), options));
    } else {
        Assign(value, Assets::Load(ExpectText(json), Declared()));
    }
}

void SharedAsset::Write(const void* value, Json& json, JsonForm form) const {
    if (const auto* asset = static_cast<const Asset*>(Target(value))) {
        json = asset->ResourceName();
    } else {
        // Follows the save form, where absent texts are empty. `Read` turns both "" and null back
        // into no asset.
        json = form == JsonForm::Save ? Json("") : Json();
    }
}

} // namespace Bramblewick::ValueKinds
