/*
 * Reads the keys of one animated field from JSON, finds the objects or components that have the
 * field, and writes the value for a given time. The constructor resolves the address first,
 * because the field's type decides whether the keys become one curve per float or a sorted list of
 * whole values. `FindTargets` walks the path once; `Apply` then works on those targets without a
 * lookup. The step written last is kept in the target and not in the track, so one track can serve
 * several sets of targets.
 */
#include "engine/animation/ClipTrack.h"

#include "engine/data/JsonShape.h"
#include "engine/data/Serialize.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace Bramblewick {
namespace {

constexpr ReadOptions Strictly{.Strict = true};

/// A value that blends, seen as the floats it consists of.
using Parts = std::array<float, 4>;

/// One letter for each part; empty for a value that does not blend.
std::string_view PartNames(const Field& field) {
    return field.Holds<float>()   ? "x"
           : field.Holds<Vec2>()  ? "xy"
           : field.Holds<Vec3>()  ? "xyz"
           : field.Holds<Vec4>()  ? "xyzw"
           : field.Holds<Color>() ? "rgba"
                                  : "";
}

/// The parts that `json` leaves out are not a number.
Parts ReadParts(const Field& field, const Json& json) {
    Parts parts;
    parts.fill(std::numeric_limits<float>::quiet_NaN());
    const size_t bytes = PartNames(field).size() * sizeof(float);
    const std::shared_ptr<void> value = field.Type->Create();
    // Relies on the value being laid out as its floats in the order of `PartNames`. Only those
    // bytes are copied: a `Vec2` fills 2 of the 4 floats, and the others stay NaN.
    std::memcpy(value.get(), parts.data(), bytes);
    field.Type->Read(value.get(), json, Strictly);
    std::memcpy(parts.data(), value.get(), bytes);
    return parts;
}

/// Removes the text up to the first `separator`, or all of it, and returns that.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // From "a/b" this takes "a" and removes two characters, leaving "b". From "b" there is no
    // separator to skip, so the minimum limits the removal to the one character left.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

} // namespace

ClipTrack::ClipTrack(std::string_view address, const Json& keys) {
    const std::string_view part = ReadAddress(address);
    // Also checks the shape of each key, which lets `ReadCurves` and `ReadSteps` use `key[1]`
    // unchecked.
    for (const Json& key : ExpectList(keys)) {
        _endTime = std::max(_endTime, Codec<Curve>::ReadTiming(key, Strictly).Time);
    }
    if (PartNames(*_field).empty()) {
        ReadSteps(keys);
    } else {
        ReadCurves(keys, part);
    }
}

std::vector<ClipTrack::Target> ClipTrack::FindTargets(SceneObject& root) const {
    std::vector<Target> targets;
    AddTargets(root, _path, targets);
    return targets;
}

void ClipTrack::Apply(Target& target, float time, float weight) const {
    // `Record` is a raw pointer that belongs to the owner, so it must not be touched without one.
    if (!target.Owner) {
        return;
    }
    // A field that blends has a curve for every part, even for parts without keys, so no curves at
    // all means steps.
    if (_curves.empty()) {
        TakeStep(target, time);
    } else {
        Blend(target, time, weight);
    }
}

std::string_view ClipTrack::ReadAddress(std::string_view address) {
    // Tested first, or `TakeUpTo` would swallow an address without a path whole.
    if (address.find(':') != std::string_view::npos) {
        _path = TakeUpTo(address, ':');
    }
    std::string_view name = TakeUpTo(address, '.');
    // In "a/b:T.f.x" the path is "a/b"; if `T` is a registered type, the next piece "f" is the
    // field and "x" remains as the part. Otherwise the first piece is itself taken as a field of
    // the object, so a type name wins over a field of the same name.
    _component = TypeRegistry::Find(name);
    if (_component) {
        name = TakeUpTo(address, '.');
    }
    _field = (_component ? _component->Table() : RecordTypeOf<SceneObject>()).FindField(name);
    if (!_field) {
        throw DataError(fmt::format("unknown {0} \"{1}\"", _component ? "field" : "field or type", name));
    }
    // The length is tested because the search alone would accept "xy" within "xyz". An empty part
    // is found in any string, so an address without one passes for every field.
    if (address.size() > 1 || PartNames(*_field).find(address) == std::string_view::npos) {
        throw DataError(fmt::format("\"{0}\" has no part \"{1}\"", name, address));
    }
    return address;
}

void ClipTrack::ReadCurves(const Json& keys, std::string_view part) {
    const std::string_view names = PartNames(*_field);
    if (!part.empty()) {
        // All parts get a curve, but only the named one gets keys: for "y" of a `Vec3` that is
        // index 1 of 3, and `Blend` leaves the other two alone.
        _curves.resize(names.size());
        ReadInto(_curves[names.find(part)], keys, Strictly);
        return;
    }
    for (size_t index = 0; index < names.size(); ++index) {
        std::vector<CurveKey> partKeys;
        for (const Json& json : keys) {
            CurveKey key = Codec<Curve>::ReadTiming(json, Strictly);
            key.Value = ReadParts(*_field, json[1])[index];
            // A key that leaves out a part adds nothing to that part's curve, which then runs on
            // between the keys that do have it.
            if (!std::isnan(key.Value)) {
                partKeys.push_back(key);
            }
        }
        _curves.emplace_back(std::move(partKeys));
    }
}

void ClipTrack::ReadSteps(const Json& keys) {
    for (const Json& key : keys) {
        const std::shared_ptr<void> value = _field->Type->Create();
        if (!value) {
            throw DataError(fmt::format("\"{0}\" cannot be animated", _field->Name));
        }
        _field->Type->Read(value.get(), key[1], Strictly);
        _steps.push_back({Codec<Curve>::ReadTiming(key, Strictly).Time, value});
    }
    // Stable, so of several keys at the same time the one listed last is the one `TakeStep` picks.
    std::ranges::stable_sort(_steps, {}, &Step::Time);
}

void ClipTrack::AddTargets(SceneObject& object, std::string_view path, std::vector<Target>& targets) const {
    if (path.empty()) {
        AddTarget(object, targets);
        return;
    }
    const std::string_view name = TakeUpTo(path, '/');
    if (name == "*") {
        for (const auto& child : object.Children()) {
            AddTargets(*child, path, targets);
        }
    } else if (const Ref<SceneObject> next = object.Find(name)) {
        AddTargets(*next, path, targets);
    }
}

void ClipTrack::AddTarget(SceneObject& object, std::vector<Target>& targets) const {
    if (!_component) {
        targets.push_back({&object, &object, _field});
        return;
    }
    for (const auto& component : object.Components()) {
        // A subclass has a table of its own.
        const Field* field = component->Class().Table().FindField(_field->Name);
        // The keys were read as `_field->Type`, so a field of the same name but another type would
        // be given bytes that do not fit it. Only the first component that matches is taken.
        if (_component->IsInstance(*component) && field && field->Type == _field->Type) {
            targets.push_back({component.get(), RecordOf(*component), field});
            return;
        }
    }
}

void ClipTrack::Blend(Target& target, float time, float weight) const {
    const auto blend = [&](void* value) {
        Parts parts;
        std::memcpy(parts.data(), value, _curves.size() * sizeof(float));
        for (size_t index = 0; index < _curves.size(); ++index) {
            if (!_curves[index].Keys().empty()) {
                const float keyed = _curves[index].Evaluate(time);
                // Starts from the value that is there now, so the order of calls matters: over a
                // present 0, a keyed 10 at weight 0.25 gives 2.5.
                parts[index] = weight < 1 ? LerpUnclamped(parts[index], keyed, weight) : keyed;
            }
        }
        std::memcpy(value, parts.data(), _curves.size() * sizeof(float));
    };
    // By reference, or the function object would allocate.
    target.Written->Access->Edit(target.Record, std::cref(blend));
}

void ClipTrack::TakeStep(Target& target, float time) const {
    if (_steps.empty()) {
        return;
    }
    const auto next = std::ranges::upper_bound(_steps, time, {}, &Step::Time);
    // Before the first key the first value holds. At exactly a key's time its own value does, as
    // `upper_bound` has passed it.
    const void* step = (next == _steps.begin() ? next : std::prev(next))->Value.get();
    // Writes only when the step changes, so a value set by others in between stays until the next
    // one. The weight plays no part here.
    if (std::exchange(target.LastStep, step) != step) {
        target.Written->Access->Edit(target.Record, [this, step](void* value) { _field->Type->Copy(step, value, {}); });
    }
}

} // namespace Bramblewick
