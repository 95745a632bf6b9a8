#pragma once

#include "engine/data/Serialize.h"

namespace Bramblewick {

/// Gives the same text as `ToJson`, several times faster, for a record that is written often.
///
/// It writes straight from the field tables, with no document in between. That takes the C++ type of each field: texts,
/// flags and 32- and 64-bit integers are known, the others are named with `Learn`. A field of a type that was not named
/// still comes out right, by way of `ToJson`. For each record it learns, directly or inside a container, it keeps the
/// written fields with their quoted names and how to write each.
class JsonWriter {
public:
    explicit JsonWriter(JsonForm form);

    /// Takes records, plain enumerations, and vectors, optionals and shared pointers of those or of the known types.
    template <class... T>
    JsonWriter& Learn() {
        (_known.emplace(&ValueTypeOf<T>(), &AppendErased<T>), ...);
        (PlanRecordsIn<T>(), ...);
        // A plan made earlier may hold fields of the types just learnt.
        for (auto& [table, plan] : _plans) {
            plan = MakePlan(*table);
        }
        return *this;
    }

    template <class T>
    [[nodiscard]] std::string Text(const T& value) const {
        // A text that is written often comes out about as long each time, so it need not grow step by step.
        thread_local std::size_t lastLength = 0;
        std::string text;
        text.reserve(lastLength + lastLength / 16);
        Append(value, text);
        lastLength = text.size();
        return text;
    }

private:
    using Appender = void (*)(const JsonWriter& writer, const void* value, std::string& text);

    struct Member {
        const Field* Source;
        /// The quoted name and the colon.
        std::string Key;
        /// Null for a type that only `ToJson` writes.
        Appender Write;
    };
    using Plan = std::vector<Member>;

    template <class T>
    void PlanRecordsIn() {
        if constexpr (std::derived_from<ValueTypes::Of<T>, ValueKinds::Nullable>) {
            PlanRecordsIn<std::remove_cvref_t<decltype(*std::declval<const T&>())>>();
        } else if constexpr (std::derived_from<ValueTypes::Of<T>, ValueKinds::List>) {
            PlanRecordsIn<typename T::value_type>();
        } else if constexpr (std::derived_from<ValueTypes::Of<T>, ValueKinds::Record>) {
            _plans.try_emplace(&RecordTypeOf<T>());
        }
    }

    template <class T>
    static void AppendErased(const JsonWriter& writer, const void* value, std::string& text) {
        writer.Append(*static_cast<const T*>(value), text);
    }

    template <class T>
    void Append(const T& value, std::string& text) const {
        if constexpr (std::same_as<T, std::string>) {
            AppendQuoted(value, text);
        } else if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::signed_integral<T> || ValueTypes::PlainEnum<T>) {
            AppendInteger(static_cast<int64_t>(value), text);
        } else if constexpr (std::derived_from<ValueTypes::Of<T>, ValueKinds::Nullable>) {
            AppendNullable(value, text);
        } else if constexpr (std::derived_from<ValueTypes::Of<T>, ValueKinds::List>) {
            AppendList(value, text);
        } else {
            static_assert(std::derived_from<ValueTypes::Of<T>, ValueKinds::Record>, "Only ToJson writes this type");
            AppendRecord(RecordTypeOf<T>(), &value, text);
        }
    }

    template <class Holder>
    void AppendNullable(const Holder& holder, std::string& text) const {
        if (holder) {
            Append(*holder, text);
        } else if (_form == JsonForm::Save) {
            Append(std::remove_cvref_t<decltype(*holder)>(), text);
        } else {
            text += "null";
        }
    }

    template <class T>
    void AppendList(const std::vector<T>& list, std::string& text) const {
        text += '[';
        for (const T& element : list) {
            if (&element != list.data()) {
                text += ',';
            }
            Append(element, text);
        }
        text += ']';
    }

    static void AppendQuoted(const std::string& value, std::string& text);
    static void AppendInteger(int64_t value, std::string& text);
    Plan MakePlan(const RecordType& table) const;
    void AppendRecord(const RecordType& table, const void* record, std::string& text) const;
    void AppendMember(const Member& member, const void* record, std::string& text) const;

    JsonForm _form;
    std::unordered_map<const ValueType*, Appender> _known;
    std::unordered_map<const RecordType*, Plan> _plans;
};

} // namespace Bramblewick
