/*
 * Answers each read from the encrypted file alone, giving the caller's default when `RecordFolder`
 * has no readable object, and turns failed writes into a warning and false through `PutOrWarn`.
 */
#include "net/connector/stores/FileOnlyPersistence.h"

namespace Bramblewick::TessaroConnector {

std::shared_ptr<void> FileOnlyPersistence::GetRecord(const std::string& name, SharedRecord def) {
    const std::shared_ptr<void> object = _folder.Read(name, *def.Type);
    return object ? object : def.Object;
}

std::optional<std::string> FileOnlyPersistence::GetRaw(const std::string& name) {
    return _folder.ReadText(name, LogLevel::Error);
}

bool FileOnlyPersistence::Put(const std::string& name, SharedRecord pootis) {
    return PutOrWarn(name, std::move(pootis));
}

} // namespace Bramblewick::TessaroConnector
