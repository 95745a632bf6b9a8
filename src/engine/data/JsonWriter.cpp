/*
 * Writes records as JSON straight from their field tables into one growing string. `MakePlan`
 * lists the written fields of a table, each with its key already quoted and the function for its
 * type. `AppendRecord` walks that list and `AppendMember` calls the function, which for a nested
 * record leads back to `AppendRecord`. Writing is const, so a plan made on the way is dropped
 * afterwards; only `Learn` keeps plans.
 */
#include "engine/data/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bramblewick {
namespace {

// Bytes outside ASCII fail whether `char` is signed or not: 0xC3 is either -61, below the space,
// or 195, above the tilde.
bool StandsForItself(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

} // namespace

JsonWriter::JsonWriter(JsonForm form) : _form(form) {
    Learn<std::string, bool, int32_t, int64_t>();
}

void JsonWriter::AppendQuoted(const std::string& value, std::string& text) {
    if (!std::ranges::all_of(value, StandsForItself)) {
        text += ToJson(value);
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

void JsonWriter::AppendInteger(int64_t value, std::string& text) {
    const fmt::format_int digits(value);
    text.append(digits.data(), digits.size());
}

JsonWriter::Plan JsonWriter::MakePlan(const RecordType& table) const {
    Plan plan;
    for (const Field& field : table.AllFields()) {
        if (field.IsWritten) {
            const auto known = _known.find(field.Type);
            // The plan points into the table's field vector, so the table must stay alive and
            // unchanged for as long as the plan is used.
            Member& member = plan.emplace_back(&field, std::string(), known != _known.end() ? known->second : nullptr);
            AppendQuoted(field.Name, member.Key);
            member.Key += ':';
        }
    }
    return plan;
}

void JsonWriter::AppendRecord(const RecordType& table, const void* record, std::string& text) const {
    // Only the outermost record of a text may have been left unlearnt.
    const auto planned = _plans.find(&table);
    std::optional<Plan> unlearnt;
    const Plan& plan = planned != _plans.end() ? planned->second : unlearnt.emplace(MakePlan(table));
    text += '{';
    const size_t firstMember = text.size();
    for (const Member& member : plan) {
        const size_t start = text.size();
        if (start != firstMember) {
            text += ',';
        }
        text += member.Key;
        AppendMember(member, record, text);
        // A text ends in a quote, a list or record in a bracket, so this matches only a null right
        // after the key. Cutting back to `start` takes the comma too.
        if (member.Source->OmitNull && text.ends_with(":null")) {
            text.resize(start);
        }
    }
    text += '}';
}

void JsonWriter::AppendMember(const Member& member, const void* record, std::string& text) const {
    const auto append = [&](const void* value) {
        if (member.Write) {
            member.Write(*this, value, text);
        } else {
            text += ToJson(*member.Source->Type, value, _form);
        }
    };
    // By reference, so that the function object needs no allocation.
    member.Source->Access->View(record, std::cref(append));
}

} // namespace Bramblewick
