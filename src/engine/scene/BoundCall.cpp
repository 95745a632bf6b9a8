/*
 * Reads method calls from JSON, binds each to a live target, and invokes them later without a name
 * lookup. ReadList builds the calls, and the constructor settles the target, the method and the
 * source of the argument. Invoke relies on those checks, and Cloned carries a call over to copied
 * objects.
 */
#include "engine/scene/BoundCall.h"

#include "engine/data/JsonShape.h"
#include "engine/data/Serialize.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Bramblewick {
namespace {

struct CallEntry {
    std::string Target = ".";
    std::string Method;
    std::optional<AnyJson> Argument;

    static void Describe(Fields<CallEntry>& fields) {
        fields.Add("target", &CallEntry::Target)
            .Add("method", &CallEntry::Method)
            .Add("argument", &CallEntry::Argument);
    }
};

// Picks the method table by the kind of target: a component's own class, or SceneObject for
// anything else. It also serves as the test by which a target is accepted during resolving.
const NamedMethod* MethodOf(Living& target, std::string_view name) {
    const auto* component = dynamic_cast<Component*>(&target);
    return (component ? component->Class().Table() : RecordTypeOf<SceneObject>()).FindMethod(name);
}

} // namespace

std::vector<BoundCall> BoundCall::ReadList(const Json& json, const ReadOptions& options,
                                           const std::type_info* eventArgument) {
    std::vector<BoundCall> calls;
    // Without references no target can be resolved, so the list stays empty. Otherwise one bad
    // entry throws and no list is returned.
    if (options.References && !json.is_null()) {
        for (const Json& entry : ExpectList(json)) {
            calls.push_back(BoundCall(entry, options, eventArgument));
        }
    }
    return calls;
}

BoundCall::BoundCall(const Json& json, const ReadOptions& options, const std::type_info* eventArgument) {
    CallEntry entry;
    ReadInto(entry, json, options);
    try {
        _target =
            &options.References->Resolve(entry.Target, [&](Living& found) { return MethodOf(found, entry.Method); });
    } catch (const DataError& error) {
        throw error.In(fmt::format("method \"{0}\"", entry.Method));
    }
    _method = MethodOf(*_target, entry.Method);
    const ValueType* type = _method->Argument;
    // A fixed argument wins over the event's. Without one, the event's type must be exactly the
    // method's: a float method bound to an int event is an error. A method that takes nothing
    // accepts any event but no fixed argument.
    if (type && entry.Argument) {
        _argument = type->Create();
        type->Read(_argument.get(), entry.Argument->Value(), options);
    } else if (type && (!eventArgument || *eventArgument != type->Id())) {
        throw DataError(fmt::format("method \"{0}\" needs an argument", entry.Method));
    } else if (entry.Argument) {
        throw DataError(fmt::format("method \"{0}\" takes no argument", entry.Method));
    }
}

void BoundCall::Invoke(const void* eventArgument) const {
    if (_target) {
        // The event's pointer is passed on untyped, so it must point to the type that was given
        // when the call was read.
        _method->Call(RecordOf(*_target), _argument ? _argument.get() : eventArgument);
    }
}

BoundCall BoundCall::Cloned(const CloneMap& clones) const {
    BoundCall copy = *this;
    // Copying through the clone map, here and for the argument, lets references to cloned objects
    // follow their clones. The argument gets storage of its own.
    ValueTypeOf<Ref<Living>>().Copy(&_target, &copy._target, clones);
    if (_argument) {
        copy._argument = _method->Argument->Create();
        _method->Argument->Copy(_argument.get(), copy._argument.get(), clones);
    }
    return copy;
}

} // namespace Bramblewick
