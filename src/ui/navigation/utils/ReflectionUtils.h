#pragma once

#include "engine/data/ClassInfo.h"

/// Visits the field table of a record, or of the actual class of a component or an asset, in the table's order.
namespace Bramblewick::Jov::Core::Utils::ReflectionUtils {

/// Marks a field, through `Fields::With`, as not public.
struct NonPublicAttribute {};

enum class BindingFlags { Public, NonPublic, All };

using ProcessFieldsDelegate = std::function<void(const Field&)>;
template <class Attribute>
using ProcessAttributesDelegate = std::function<void(const Field&, const Attribute&)>;
template <class Value>
using ProcessValuesDelegate = std::function<void(const Value&)>;
using ProcessValuesDelegateError = std::function<void(const Field&)>;

template <class Source>
concept KnowsItsClass = requires(const Source& source) { source.Class().Table(); };

template <class Source>
std::vector<const Field*> GetFields(const Source& source, BindingFlags flags = BindingFlags::All) {
    const RecordType* table = nullptr;
    if constexpr (KnowsItsClass<Source>) {
        table = &source.Class().Table();
    } else {
        table = &RecordTypeOf<Source>();
    }
    std::vector<const Field*> selected;
    for (const Field& field : table->AllFields()) {
        const auto visibility = field.Find<NonPublicAttribute>() ? BindingFlags::NonPublic : BindingFlags::Public;
        if (flags == BindingFlags::All || flags == visibility) {
            selected.push_back(&field);
        }
    }
    return selected;
}

template <class Source>
void ProcessFields(const Source& source, const ProcessFieldsDelegate& action, BindingFlags flags = BindingFlags::All) {
    for (const Field* field : GetFields(source, flags)) {
        action(*field);
    }
}

template <class Attribute, class Source>
void ProcessAttributes(const Source& source, const ProcessAttributesDelegate<Attribute>& action,
                       BindingFlags flags = BindingFlags::All) {
    for (const Field* field : GetFields(source, flags)) {
        if (const auto* attribute = field->Find<Attribute>()) {
            action(*field, *attribute);
        }
    }
}

/// What a field holds, keeps in an optional or refers to; null when that is absent or not a `Value`.
template <class Value>
const Value* ValueIn(const Field& field, const void* contents) {
    if (field.Holds<Value>()) {
        return static_cast<const Value*>(contents);
    }
    if constexpr (std::is_polymorphic_v<Value>) {
        return dynamic_cast<const Value*>(field.Type->Target(contents));
    } else {
        const auto* optional = static_cast<const std::optional<Value>*>(contents);
        return field.Holds<std::optional<Value>>() && *optional ? &**optional : nullptr;
    }
}

/// Passes on the value of each field that has the attribute. One without a `Value` goes to `errorForValue`, if given.
template <class Attribute, class Value, class Source>
void ProcessValues(const Source& source, const ProcessValuesDelegate<Value>& actionForValue,
                   const ProcessValuesDelegateError& errorForValue = {}, BindingFlags flags = BindingFlags::All) {
    const void* record = &source;
    if constexpr (KnowsItsClass<Source>) {
        record = RecordOf(source);
    }
    const auto visit = [&](const Field& field, const Attribute&) {
        field.Access->View(record, [&](const void* contents) {
            if (const Value* value = ValueIn<Value>(field, contents)) {
                actionForValue(*value);
            } else if (errorForValue) {
                errorForValue(field);
            }
        });
    };
    ProcessAttributes<Attribute>(source, visit, flags);
}

} // namespace Bramblewick::Jov::Core::Utils::ReflectionUtils
