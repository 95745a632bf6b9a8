#include "engine/data/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bramblewick {
namespace {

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

void JsonWriter::AppendRecord(const RecordType& table, const void* record, std::string& text) const {
    text += '{';
    const size_t firstMember = text.size();
    for (const Field& field : table.AllFields()) {
        if (!field.IsWritten) {
            continue;
        }
        const size_t member = text.size();
        if (member != firstMember) {
            text += ',';
        }
        AppendQuoted(field.Name, text);
        text += ':';
        AppendField(field, record, text);
        if (field.OmitNull && text.ends_with(":null")) {
            text.resize(member);
        }
    }
    text += '}';
}

void JsonWriter::AppendField(const Field& field, const void* record, std::string& text) const {
    const auto append = [&](const void* value) {
        if (const auto known = _known.find(field.Type); known != _known.end()) {
            known->second(*this, value, text);
        } else {
            text += ToJson(*field.Type, value, _form);
        }
    };
    // By reference, so that the function object needs no allocation.
    field.Access->View(record, std::cref(append));
}

} // namespace Bramblewick
