#include "net/connector/json/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::TessaroConnector {

Json JsonSerializer::Serialize(RecordView record) {
    Json json;
    if (record.Object) {
        record.Type.Write(record.Object, json, JsonForm::General);
    }
    return json;
}

std::shared_ptr<void> JsonSerializer::Deserialize(std::string_view text, const ValueType& type) const {
    const Json json = ParseJson(text);
    if (json.is_null()) {
        return nullptr;
    }
    if (_options.Converter && _options.Converter->CanConvert(type)) {
        return _options.Converter->ReadJson(type, json, _options);
    }
    std::shared_ptr<void> record = type.Create();
    type.Read(record.get(), json, _options);
    return record;
}

} // namespace Bramblewick::TessaroConnector
