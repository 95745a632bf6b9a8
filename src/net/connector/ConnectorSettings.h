#pragma once

#include "net/connector/wire/ByteFilter.h"

#include <filesystem>
#include <string>

namespace Bramblewick::TessaroConnector {

/// What client and server must agree on, from `config/connector.json` of an asset folder.
struct ConnectorSettings {
    /// 32 bytes: the AES key of bodies and record files.
    Bytes SharedKey;
    /// 16 bytes: the initialisation vector of every record file.
    Bytes SharedSalt;
    /// Mixed into every request's ticket.
    std::string SigningPrefix;
    /// Mixed into every password's digest.
    std::string PasswordPrefix;

    /// Throws `std::runtime_error`, naming the file and the member at fault. Needs no runtime.
    static ConnectorSettings Load(const std::filesystem::path& assetsFolder);
    /// Those of the current runtime, loaded at first use from the first of its asset folders that has the file.
    static const ConnectorSettings& Current();
};

} // namespace Bramblewick::TessaroConnector
