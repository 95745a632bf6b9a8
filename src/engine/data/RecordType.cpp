/*
 * Reads, writes and copies records by walking a table of fields, without knowing their C++ types.
 * Each field pairs a `FieldAccess`, which finds the member in the object, with a `ValueType`,
 * which handles the value found there. `AddField`, `AddMethod` and `Inherit` build the table, and
 * a derived class's own entries win over those of its base. The table must be complete before
 * pointers to its entries are kept, since adding may move them.
 */
#include "engine/data/RecordType.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/data/JsonShape.h"

#include <nlohmann/json.hpp>

namespace Bramblewick {
namespace {

// Lets a base class's access work on a derived object. The base part need not start at the
// object's own address, for instance with several bases, so the pointer goes through `upcast`
// first.
class InheritedAccess final : public FieldAccess {
public:
    InheritedAccess(std::shared_ptr<const FieldAccess> base, void* (*upcast)(void*))
        : _base(std::move(base)), _upcast(upcast) {}

    void View(const void* record, const std::function<void(const void*)>& view) const override {
        // The cast only satisfies the signature of `upcast`; the base's `View` takes the pointer
        // as const again.
        _base->View(_upcast(const_cast<void*>(record)), view);
    }
    void Edit(void* record, const std::function<void(void*)>& edit) const override {
        _base->Edit(_upcast(record), edit);
    }

private:
    std::shared_ptr<const FieldAccess> _base;
    void* (*_upcast)(void*);
};

} // namespace

void Field::Read(void* record, const Json& json, const ReadOptions& options) const {
    // A lone value becomes a list of one, so 5 is read as [5]. An array is passed on as it is, and
    // so is null, which would otherwise become a list holding a null.
    const bool wrap = SingleOrList && !json.is_array() && !json.is_null();
    const Json wrapped = wrap ? Json::array({json}) : Json();
    // A field's own list rule replaces the reader's converters, for its elements too.
    const ReadOptions plain{.Strict = options.Strict, .References = options.References};
    Access->Edit(record,
                 [&](void* value) { Type->Read(value, wrap ? wrapped : json, SingleOrList ? plain : options); });
}

// Guards the casts from `void*` in `Get` and `Set`, which would be undefined behaviour for another
// type.
void Field::ExpectType(const std::type_info& type) const {
    if (Type->Id() != type) {
        throw std::logic_error(fmt::format("The field {0} does not hold a {1}", Name, ReadableTypeName(type)));
    }
}

const Field* RecordType::FindField(std::string_view name) const {
    // The first field in table order wins, whether it matches by its name or by a former one.
    return Lists::FindIf(
        _fields, [name](const Field& field) { return field.Name == name || std::ranges::count(field.Aliases, name); });
}

const Field* RecordType::FindFieldInAnyCase(std::string_view name) const {
    return Lists::FindIf(_fields, [name](const Field& field) { return Text::EqualsIgnoreCase(field.Name, name); });
}

const NamedMethod* RecordType::FindMethod(std::string_view name) const {
    return Lists::FindIf(_methods, [name](const NamedMethod& method) { return method.Name == name; });
}

// Goes by the members of the JSON, not by the fields, so a field that the JSON does not mention
// keeps its value. A failure leaves the members before it already read and skips the steps after
// reading.
void RecordType::Read(void* record, const Json& json, const ReadOptions& options,
                      std::initializer_list<std::string_view> handledMembers) const {
    for (const auto& [name, member] : ExpectObject(json).get_ref<const Json::object_t&>()) {
        if (std::ranges::count(handledMembers, name)) {
            continue;
        }
        const Field* field = FindField(name);
        // With a field "speed", the member "Speed" is an error under `Strict` and otherwise finds
        // the field in the next step. A name that matches nothing even then is ignored.
        if (!field && options.Strict) {
            throw DataError(fmt::format("unknown member \"{0}\"", name));
        }
        field = field ? field : FindFieldInAnyCase(name);
        try {
            if (field && field->IsRead) {
                field->Read(record, member, options);
            }
        } catch (const DataError& error) {
            // Each level of nesting adds its own member name on the way out.
            throw error.InMember(name);
        }
    }
    // Runs after the last member, so these functions see the record with everything read.
    for (const auto& afterRead : _afterRead) {
        afterRead(record);
    }
}

void RecordType::Write(const void* record, Json& json, JsonForm form) const {
    json = Json::object();
    auto& members = json.get_ref<Json::object_t&>();
    members.reserve(_fields.size());
    for (const Field& field : _fields) {
        if (!field.IsWritten) {
            continue;
        }
        // Bundled so that the lambda captures just two references, few enough for the common
        // standard libraries to store it without an allocation.
        const std::pair<const ValueType*, JsonForm> how{field.Type, form};
        // Appends without looking for an equal name, which relies on `AddField` and `Inherit`
        // keeping field names unique.
        Json& member = members.emplace_back(field.Name, nullptr).second;
        field.Access->View(record, [&how, &member](const void* value) { how.first->Write(value, member, how.second); });
        if (field.OmitNull && member.is_null()) {
            members.pop_back();
        }
    }
}

void RecordType::Copy(const void* from, void* to, const CloneMap& clones) const {
    for (const Field& field : _fields) {
        if (field.IsCloned) {
            // The copy happens inside both callbacks, because a value that comes from a getter may
            // exist only while `View` runs.
            field.Access->View(from, [&](const void* source) {
                field.Access->Edit(to, [&](void* target) { field.Type->Copy(source, target, clones); });
            });
        }
    }
}

void RecordType::AddField(std::string_view name, const ValueType& type, const FieldAccess* adoptedAccess) {
    Field field;
    field.Name = name;
    field.Type = &type;
    field.Access.reset(adoptedAccess);
    // A new name gets the index past the end, a known one its old place. With three fields, a new
    // one has index 3 and the vector grows to 4; replacing index 1 leaves it at 3. The replacement
    // starts blank, without the old aliases or flags. `Latest` then refers to this field.
    _latest = std::ranges::find(_fields, name, &Field::Name) - _fields.begin();
    _fields.resize(std::max(_fields.size(), _latest + 1));
    _fields[_latest] = std::move(field);
}

void RecordType::AddMethod(NamedMethod method) {
    // A method of the same name is replaced, and the new one goes to the end.
    std::erase_if(_methods, [&method](const NamedMethod& known) { return known.Name == method.Name; });
    _methods.push_back(std::move(method));
}

void RecordType::Inherit(const RecordType& base, Upcast upcast) {
    // Copies each field, since its access is about to be wrapped and the base's table must stay as
    // it is. `FindField` also matches former names, so a base field is left out if the derived
    // class uses its name as an alias.
    for (Field field : base._fields) {
        if (!FindField(field.Name)) {
            field.Access = std::make_shared<InheritedAccess>(field.Access, upcast);
            _fields.push_back(std::move(field));
        }
    }
    for (const NamedMethod& method : base._methods) {
        if (!FindMethod(method.Name)) {
            // Refers to the method inside the base's table, as the functions below do to theirs,
            // so that table must outlive this one and not change any more.
            const auto call = [&method, upcast](void* object, const void* value) {
                method.Call(upcast(object), value);
            };
            _methods.push_back({method.Name, method.Argument, call});
        }
    }
    for (const auto& afterRead : base._afterRead) {
        _afterRead.emplace_back([&afterRead, upcast](void* record) { afterRead(upcast(record)); });
    }
}

} // namespace Bramblewick
