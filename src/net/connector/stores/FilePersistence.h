#pragma once

#include "net/connector/stores/MemoryPersistence.h"
#include "net/connector/stores/RecordFolder.h"

namespace Bramblewick::TessaroConnector {

/// An encrypted file per key, and in memory every object read or written in this run. `Get` hands out that very
/// object; the file follows a change to it only on the next `Put`.
class FilePersistence : public MemoryPersistence {
public:
    FilePersistence(std::string basePath, Bytes sharedKey) : _folder(std::move(basePath), std::move(sharedKey)) {}

    const std::string& BasePath() const { return _folder.BasePath(); }

    std::shared_ptr<void> GetRecord(const std::string& name, SharedRecord def) override;
    std::optional<std::string> GetRaw(const std::string& name) override;
    /// When the file cannot be written, both keep the object in memory all the same.
    bool Put(const std::string& name, SharedRecord pootis) override;
    void PutWithException(const std::string& name, SharedRecord pootis) override;
    /// Deletes the file too, but answers only whether there was an object in memory.
    bool Remove(const std::string& name) override;
    bool Contains(const std::string& name) override;
    /// Every file of the folder, whoever wrote it.
    std::vector<std::string> Keys() override { return _folder.Keys(); }

    /// Forgets the objects in memory. The files stay.
    void ClearCache() { ClearMemory(); }

private:
    RecordFolder _folder;
};

namespace PersistenceFactory {

/// The default store: a `FilePersistence`.
std::shared_ptr<IPersistence> Create(std::string basePath, Bytes sharedKey);

} // namespace PersistenceFactory
} // namespace Bramblewick::TessaroConnector
