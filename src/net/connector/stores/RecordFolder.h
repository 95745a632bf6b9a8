#pragma once

#include "engine/core/Log.h"
#include "net/connector/json/JsonSerializer.h"
#include "net/connector/wire/ByteFilter.h"

#include <filesystem>

namespace Bramblewick::TessaroConnector {

/// A folder of encrypted record files, one per key: what both file stores have in common.
/// A file is the JSON text with a byte-order mark, encrypted with the shared key and the shared salt.
class RecordFolder {
public:
    /// Creates the folder when it is missing. If that fails it logs a warning, and every write tries again.
    RecordFolder(std::string basePath, Bytes sharedKey);

    /// A key must be a plain file name. Any other has no file, and cannot be written.
    static bool IsValidKey(const std::string& key);

    const std::string& BasePath() const { return _basePath; }

    /// Null when there is no file, or it holds null. One that cannot be read also gives a warning, and stays as it is.
    std::shared_ptr<void> Read(const std::string& key, const ValueType& type) const;
    std::optional<std::string> ReadText(const std::string& key, LogLevel failureLevel) const;
    /// Replaces the file in one step. When it throws, the old one is still there.
    void Write(const std::string& key, const SharedRecord& record) const;
    /// False when there was no file.
    bool Delete(const std::string& key) const;
    bool Exists(const std::string& key) const;
    std::vector<std::string> Keys() const;

private:
    std::filesystem::path PathOf(const std::string& key) const { return _basePath + "/" + key; }
    std::optional<Bytes> ReadFile(const std::string& key) const;

    std::string _basePath;
    Bytes _sharedKey;
    Bytes _sharedSalt;
};

} // namespace Bramblewick::TessaroConnector
