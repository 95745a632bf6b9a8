#include "net/connector/wire/SerializedRequest.h"

#include "net/connector/wire/Encryption.h"

namespace Bramblewick::TessaroConnector {

std::string SerializedRequest::ToString() const {
    return "command->" + URI + ", salt->" + Encryption::ByteArrayToHexString(EncryptionSalt) + ", body->" +
           Encryption::ByteArrayToHexString(EncryptedBody);
}

} // namespace Bramblewick::TessaroConnector
