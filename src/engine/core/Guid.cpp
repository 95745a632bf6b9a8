/*
 * Makes random identifiers with OpenSSL's generator and writes them as lower-case hex.
 */
#include "engine/core/Guid.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Bramblewick {

Guid Guid::New() {
    Guid guid;
    if (RAND_bytes(guid._bytes.data(), static_cast<int>(guid._bytes.size())) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
    // The version and variant bits of RFC 4122.
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // Dashes go before these bytes, not after, so the text never ends in one.
        const bool startsGroup = i == 4 || i == 6 || i == 8 || i == 10;
        text += fmt::format("{}{:02x}", startsGroup ? "-" : "", _bytes[i]);
    }
    return text;
}

} // namespace Bramblewick
