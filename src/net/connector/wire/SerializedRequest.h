#pragma once

#include "net/connector/wire/ByteFilter.h"

#include <optional>
#include <string>

namespace Bramblewick::TessaroConnector {

/// A request as it is posted, with what is needed to decrypt its answer.
struct SerializedRequest {
    std::string URI;
    std::optional<std::string> Description;
    bool Persisted = false;
    Bytes EncryptionKey;
    /// The initialisation vector of this one exchange.
    Bytes EncryptionSalt;
    Bytes EncryptedBody;

    std::string ToString() const;
};

} // namespace Bramblewick::TessaroConnector
