/*
 * Prepares a clip's data for playing, poses objects with it and calls the methods that its events
 * name. Once the fields are read, `Prepare` sorts the events, builds a track for each address and
 * settles the length. Targets and methods are looked up by name only when a pose or an event needs
 * them.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Log.h"
#include "engine/data/JsonShape.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

namespace Bramblewick {
namespace {

struct Receiver {
    Ref<Living> Owner;
    const NamedMethod* Method;
};

// Gathers every match, the object itself before its components, so one event may call several
// methods of the same name.
std::vector<Receiver> FindReceivers(SceneObject& object, std::string_view name) {
    std::vector<Receiver> receivers;
    if (const NamedMethod* method = RecordTypeOf<SceneObject>().FindMethod(name)) {
        receivers.push_back({&object, method});
    }
    for (const auto& component : object.Components()) {
        if (const NamedMethod* method = component->Class().Table().FindMethod(name)) {
            receivers.push_back({component.get(), method});
        }
    }
    return receivers;
}

// The method decides the argument's type, so the JSON is read only now. For a method without an
// argument it is ignored.
void Call(const Receiver& receiver, const AnyJson& argumentJson) {
    std::shared_ptr<void> argument;
    if (const ValueType* type = receiver.Method->Argument) {
        argument = type->Create();
        type->Read(argument.get(), argumentJson.Value(), {.Strict = true});
    }
    receiver.Method->Call(RecordOf(*receiver.Owner), argument.get());
}

} // namespace

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Add("time", &ClipEvent::Time)
        .Add("target", &ClipEvent::Target)
        .Add("method", &ClipEvent::Method)
        .Add("argument", &ClipEvent::Argument);
}

void ClipEvent::Fire(SceneObject& root) const {
    const Ref<SceneObject> object = root.Find(Target);
    const std::vector<Receiver> receivers = object ? FindReceivers(*object, Method) : std::vector<Receiver>();
    if (receivers.empty()) {
        Log::Error("A clip on {0} calls \"{1}\", which nothing at \"{2}\" has", root.Path(), Method, Target);
    }
    for (const Receiver& receiver : receivers) {
        // An earlier call may have destroyed this owner. Each call is guarded by itself, so an
        // exception in one does not keep the others from running.
        if (receiver.Owner) {
            Log::Guarded([&] { Call(receiver, Argument); });
        }
    }
}

void Clip::Describe(Fields<Clip>& fields) {
    fields.Add("length", &Clip::_declaredLength)
        .Add("loop", &Clip::_loop)
        .Add("ornament", &Clip::_ornament)
        .Add("tracks", &Clip::_keys)
        .Add("events", &Clip::_events)
        .AfterRead(&Clip::Prepare);
}

// Finds the targets anew on each call and applies them at full weight. The time is passed on as it
// is, without wrapping for a loop.
void Clip::Sample(SceneObject& object, float time) const {
    for (const ClipTrack& track : _tracks) {
        for (ClipTrack::Target& target : track.FindTargets(object)) {
            track.Apply(target, time, 1);
        }
    }
}

void Clip::Prepare() {
    // Events at the same time keep their order from the data. Sorting also puts the latest one at
    // the back, where the next line reads it.
    std::ranges::stable_sort(_events, {}, &ClipEvent::Time);
    float lastChange = _events.empty() ? 0 : _events.back().Time;
    _tracks.clear();
    // Null keys count as no tracks, so a clip may consist of events alone.
    for (const auto& [address, keys] : (_keys.IsNull() ? _keys.Value() : ExpectObject(_keys.Value())).items()) {
        try {
            lastChange = std::max(lastChange, _tracks.emplace_back(address, keys).EndTime());
        } catch (const DataError& error) {
            throw error.InMember(address).InMember("tracks");
        }
    }
    // With keys up to 1.5 and an event at 2 the length is 2. A declared length of 1 wins even so.
    _length = _declaredLength.value_or(lastChange);
    if (_length < 0) {
        throw DataError("a clip's length cannot be negative");
    }
}

} // namespace Bramblewick
