/*
 * Declares a store that delegates to one `RecordFolder` and keeps no objects, so two successful
 * reads of a key give separate objects, and a change to one is lost unless it is put again.
 */
#pragma once

#include "net/connector/stores/IPersistence.h"
#include "net/connector/stores/RecordFolder.h"

namespace Bramblewick::TessaroConnector {

/// An encrypted file per key and nothing in memory: every `Get` reads the file into a new object.
class FileOnlyPersistence : public IPersistence {
public:
    FileOnlyPersistence(std::string basePath, Bytes sharedKey) : _folder(std::move(basePath), std::move(sharedKey)) {}

    const std::string& BasePath() const { return _folder.BasePath(); }

    std::shared_ptr<void> GetRecord(const std::string& name, SharedRecord def) override;
    std::optional<std::string> GetRaw(const std::string& name) override;
    bool Put(const std::string& name, SharedRecord pootis) override;
    // Lets the folder's exceptions through; `Put` reaches this by way of `PutOrWarn`, which turns
    // them into false.
    void PutWithException(const std::string& name, SharedRecord pootis) override { _folder.Write(name, pootis); }
    bool Remove(const std::string& name) override { return _folder.Delete(name); }
    bool Contains(const std::string& name) override { return _folder.Exists(name); }
    std::vector<std::string> Keys() override { return _folder.Keys(); }

private:
    RecordFolder _folder;
};

} // namespace Bramblewick::TessaroConnector
