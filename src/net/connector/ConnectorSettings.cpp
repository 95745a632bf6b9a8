/*
 * Reads and checks the connector's settings file. Load turns one folder's file into settings, with
 * Parse making its checks before any value is converted, while Current finds the folder through
 * the runtime and keeps the result. A broken rule surfaces as an exception, to which Load adds the
 * path.
 */
#include "net/connector/ConnectorSettings.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "net/connector/json/JsonSerializer.h"
#include "net/connector/wire/Encryption.h"

#include <re2/re2.h>

namespace Bramblewick::TessaroConnector {
namespace {

constexpr const char* FileName = "config/connector.json";

// Mirrors the JSON with plain strings, so that the hexadecimal texts can be checked before they
// become bytes.
struct SettingsFile {
    std::string sharedKey;
    std::string sharedSalt;
    std::string signingPrefix;
    std::string passwordPrefix;

    static void Describe(Fields<SettingsFile>& fields) {
        fields.Add("sharedKey", &SettingsFile::sharedKey)
            .Add("sharedSalt", &SettingsFile::sharedSalt)
            .Add("signingPrefix", &SettingsFile::signingPrefix)
            .Add("passwordPrefix", &SettingsFile::passwordPrefix);
    }
};

void Require(bool holds, const char* rule) {
    if (!holds) {
        throw std::runtime_error(rule);
    }
}

ConnectorSettings Parse(const std::optional<std::string>& text) {
    Require(text.has_value(), "the file is missing");
    const auto file = JsonSerializer().Deserialize<SettingsFile>(*text);
    Require(file != nullptr, "the file must hold a JSON object");
    // Two digits make one byte, so 64 digits give the 32-byte key and 32 digits the 16-byte salt.
    Require(Encryption::IsHex(file->sharedKey, 64), "sharedKey must be 64 hexadecimal digits");
    Require(Encryption::IsHex(file->sharedSalt, 32), "sharedSalt must be 32 hexadecimal digits");
    // FullMatch must cover the whole text, so seven valid characters fail just as five do.
    Require(RE2::FullMatch(file->signingPrefix, "[a-z0-9]{6}"), "signingPrefix must be 6 lower-case letters or digits");
    Require(RE2::FullMatch(file->passwordPrefix, "[A-Za-z]{8}"), "passwordPrefix must be 8 letters");
    return {.SharedKey = Encryption::StringToByteArray(file->sharedKey),
            .SharedSalt = Encryption::StringToByteArray(file->sharedSalt),
            .SigningPrefix = file->signingPrefix,
            .PasswordPrefix = file->passwordPrefix};
}

ConnectorSettings LoadFromRuntimeAssets() {
    for (const auto& folder : Runtime::Current().Settings().AssetFolders) {
        // The first folder with the file decides: if its content is invalid, the error goes out
        // and later folders are not tried.
        if (Files::Exists(folder / FileName)) {
            return ConnectorSettings::Load(folder);
        }
    }
    throw std::runtime_error(std::string(FileName) + " is missing from the assets");
}

// The member initialiser does the loading, so creating the service reads the file, and a failure
// comes out of Current.
struct LoadedSettings {
    ConnectorSettings Value = LoadFromRuntimeAssets();
};

} // namespace

ConnectorSettings ConnectorSettings::Load(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path path = assetsFolder / FileName;
    const std::optional<std::string> text = Files::Read(path);
    try {
        return Parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

const ConnectorSettings& ConnectorSettings::Current() {
    return Service<LoadedSettings>().Value;
}

} // namespace Bramblewick::TessaroConnector
