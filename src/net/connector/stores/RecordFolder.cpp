/*
 * Keeps each record as one encrypted file named after its key. Reading runs from `ReadFile`
 * through decryption to an object or to plain text, and writing runs the same steps backwards.
 * Keys are checked with `IsValidKey` before a path is used to reach a file. Reads report a failure
 * by an empty result and a log entry, while `Write` throws.
 */
#include "net/connector/stores/RecordFolder.h"

#include "engine/platform/Files.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/wire/Encryption.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::TessaroConnector {
namespace {

// `Read` and `Write` must agree on this. `ReadText` only decrypts, so it gives JSON text just as
// long as compression is bypassed.
constexpr bool BypassCompression = true;

} // namespace

RecordFolder::RecordFolder(std::string basePath, Bytes sharedKey)
    : _basePath(std::move(basePath)),
      _sharedKey(std::move(sharedKey)),
      _sharedSalt(ConnectorSettings::Current().SharedSalt) {
    // `PathOf` adds its own slash, so "saves/" becomes "saves" and gives "saves/key".
    if (_basePath.ends_with('/')) {
        _basePath.pop_back();
    }
    try {
        Files::CreateFolder(_basePath);
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

bool RecordFolder::IsValidKey(const std::string& key) {
    using namespace std::string_view_literals;
    // The `sv` literal keeps its length, so the search includes the NUL character, at which a C
    // string would end.
    return !key.empty() && key != "." && key != ".." && key.find_first_of("/\\\0"sv) == key.npos;
}

std::shared_ptr<void> RecordFolder::Read(const std::string& key, const ValueType& type) const {
    try {
        const std::optional<Bytes> file = ReadFile(key);
        return file ? Encryption::DecryptDecompressDeserialize(_sharedKey, _sharedSalt, *file, type, JsonSerializer(),
                                                               BypassCompression)
                    : nullptr;
    } catch (const std::exception& error) {
        Log::Warning("{0}: {1}", PathOf(key).string(), error.what());
        return nullptr;
    }
}

std::optional<std::string> RecordFolder::ReadText(const std::string& key, LogLevel failureLevel) const {
    try {
        const std::optional<Bytes> file = ReadFile(key);
        return file ? std::optional(Encryption::Decrypt(*file, _sharedKey, _sharedSalt)) : std::nullopt;
    } catch (const std::exception& error) {
        Log::Write({failureLevel, PathOf(key).string() + ": " + error.what()});
        return std::nullopt;
    }
}

void RecordFolder::Write(const std::string& key, const SharedRecord& record) const {
    if (!IsValidKey(key)) {
        throw std::invalid_argument("The key \"" + key + "\" is not a plain file name");
    }
    // Serializing and encrypting finish before the file is touched, so a failure in either leaves
    // the old file alone.
    const Json json = JsonSerializer::Serialize({record.Object.get(), *record.Type});
    Files::Write(PathOf(key), Encryption::SerializeCompressEncrypt(_sharedKey, _sharedSalt, json, BypassCompression));
}

bool RecordFolder::Delete(const std::string& key) const {
    // `Exists` also rejects invalid keys, so "../x" never reaches `Files::Delete`.
    return Exists(key) && Files::Delete(PathOf(key));
}

bool RecordFolder::Exists(const std::string& key) const {
    return IsValidKey(key) && Files::Exists(PathOf(key));
}

std::vector<std::string> RecordFolder::Keys() const {
    std::vector<std::string> keys;
    for (const std::filesystem::path& file : Files::List(_basePath)) {
        keys.push_back(file.filename().string());
    }
    return keys;
}

std::optional<Bytes> RecordFolder::ReadFile(const std::string& key) const {
    return IsValidKey(key) ? Files::Read(PathOf(key)) : std::nullopt;
}

} // namespace Bramblewick::TessaroConnector
