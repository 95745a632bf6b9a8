/*
 * Puts a memory cache in front of encrypted files: reads fill it on first use, and writes go to
 * memory and then to disk.
 */
#include "net/connector/stores/FilePersistence.h"

namespace Bramblewick::TessaroConnector {

std::shared_ptr<void> FilePersistence::GetRecord(const std::string& name, SharedRecord def) {
    // The qualified call asks about memory only; this class's own `Contains` would also answer
    // true for a file not yet loaded.
    if (!MemoryPersistence::Contains(name)) {
        if (auto object = _folder.Read(name, *def.Type)) {
            // A null read is not cached, so the next `Get` tries the file again.
            MemoryPersistence::Put(name, {std::move(object), *def.Type});
        }
    }
    return MemoryPersistence::GetRecord(name, std::move(def));
}

std::optional<std::string> FilePersistence::GetRaw(const std::string& name) {
    return _folder.ReadText(name, LogLevel::Warning);
}

bool FilePersistence::Put(const std::string& name, SharedRecord pootis) {
    return PutOrWarn(name, std::move(pootis));
}

void FilePersistence::PutWithException(const std::string& name, SharedRecord pootis) {
    // An invalid key makes `Write` throw, so it must not enter memory either.
    if (RecordFolder::IsValidKey(name)) {
        MemoryPersistence::Put(name, pootis);
    }
    _folder.Write(name, pootis);
}

bool FilePersistence::Remove(const std::string& name) {
    _folder.Delete(name);
    return MemoryPersistence::Remove(name);
}

bool FilePersistence::Contains(const std::string& name) {
    return MemoryPersistence::Contains(name) || _folder.Exists(name);
}

std::shared_ptr<IPersistence> PersistenceFactory::Create(std::string basePath, Bytes sharedKey) {
    return std::make_shared<FilePersistence>(std::move(basePath), std::move(sharedKey));
}

} // namespace Bramblewick::TessaroConnector
