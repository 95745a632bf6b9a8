/*
 * Turns JSON into encrypted bytes and back, and offers the hashing, key derivation and hex helpers
 * around that. The stream functions take callbacks and nest: serialization writes into
 * compression, unless that is bypassed, which writes into encryption, and reading passes the same
 * stages from the other side. The salt serves as the cipher's vector, so it needs 16 bytes and the
 * key 32. Failures of the random, digest and derivation calls become exceptions through `Check`.
 */
#include "net/connector/wire/Encryption.h"

#include "engine/core/Text.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/Utils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <sstream>

namespace Bramblewick::TessaroConnector::Encryption {
namespace {

// Results of `sha1WithSalt` computed with other values of these two do not match.
constexpr int KeyDerivationIterations = 65536;
constexpr std::size_t DerivedKeySize = 16;

void Check(bool succeeded, const char* operation) {
    if (!succeeded) {
        throw std::runtime_error(std::string(operation) + " failed");
    }
}

} // namespace

Bytes SecuredRandom(std::size_t length) {
    Bytes bytes(length, '\0');
    // `RAND_bytes` can answer -1 as well as 0, so success is compared with 1. A failure throws and
    // never hands out the zero-filled buffer.
    Check(RAND_bytes(Unsigned(bytes.data()), static_cast<int>(length)) == 1, "Drawing random bytes");
    return bytes;
}

Bytes SerializeCompressEncrypt(ByteView key, ByteView salt, const Json& data, bool bypassCompression) {
    const Writer serialize = [&](std::ostream& text) { Utils::SerializeToStream(data, text); };
    const Writer compress = [&](std::ostream& compressed) { Compress(compressed, serialize); };
    std::ostringstream output;
    // The reading side must be given the same `bypassCompression`, since nothing here records the
    // choice in the output.
    Encrypt(key, salt, output, bypassCompression ? serialize : compress);
    return std::move(output).str();
}

std::shared_ptr<void> DecryptDecompressDeserialize(ByteView key, ByteView salt, ByteView data, const ValueType& type,
                                                   const JsonSerializer& serializer, bool bypassCompression) {
    std::shared_ptr<void> object;
    const Reader deserialize = [&](std::istream& text) {
        object = Utils::DeserializeFromStream(text, type, serializer);
    };
    const Reader decompress = [&](std::istream& compressed) { Decompress(compressed, deserialize); };
    // The braces keep this from being parsed as a function declaration.
    std::istringstream input{Bytes(data)};
    Decrypt(key, salt, input, bypassCompression ? deserialize : decompress);
    // Reached only when `Decrypt` has also checked the rest of the input, so an object read before
    // a padding error is dropped.
    return object;
}

void Encrypt(ByteView key, ByteView salt, std::ostream& output, const Writer& writer) {
    ByteFilter::Encryptor(key, salt)->Write(output, writer);
}

void Decrypt(ByteView key, ByteView salt, std::istream& input, const Reader& reader) {
    ByteFilter::Decryptor(key, salt)->Read(input, reader);
}

void Compress(std::ostream& output, const Writer& writer) {
    ByteFilter::Compressor()->Write(output, writer);
}

void Decompress(std::istream& input, const Reader& reader) {
    ByteFilter::Decompressor()->Read(input, reader);
}

// The data comes first here but the key first in the stream version, and swapped views still
// compile.
Bytes Encrypt(ByteView data, ByteView key, ByteView salt) {
    return ByteFilter::Encryptor(key, salt)->Apply(data);
}

Bytes Decrypt(ByteView data, ByteView key, ByteView salt) {
    return ByteFilter::Decryptor(key, salt)->Apply(data);
}

Bytes CompressWithGzip(ByteView data) {
    return ByteFilter::Compressor()->Apply(data);
}

Bytes ReadCompressedDataWithGzip(ByteView data) {
    return ByteFilter::Decompressor()->Apply(data);
}

Bytes ReadFully(std::istream& stream) {
    Bytes bytes;
    std::array<char, ByteFilter::ChunkSize> chunk;
    // The last read may fill only part of the chunk and fail the stream, but its bytes still
    // count: 20000 bytes come as 16384 and 3616.
    while (stream) {
        stream.read(chunk.data(), chunk.size());
        bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    return bytes;
}

std::string sha1(std::string_view text) {
    // Looking the algorithm up costs more than digesting a ticket.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    Bytes digest(SHA_DIGEST_LENGTH, '\0');
    Check(EVP_Digest(text.data(), text.size(), Unsigned(digest.data()), nullptr, algorithm, nullptr) == 1, "SHA-1");
    return ByteArrayToHexString(digest);
}

std::string Encode(std::string_view text) {
    return Text::ToLower(sha1(ConnectorSettings::Current().PasswordPrefix + std::string(text)));
}

std::string sha1WithSalt(std::string_view text, ByteView salt) {
    // The 16 derived bytes become 32 upper-case digits; this is a repeated derivation, not one
    // SHA-1 digest.
    return ByteArrayToHexString(DeriveKey(text, salt, KeyDerivationIterations, DerivedKeySize));
}

Bytes DeriveKey(std::string_view text, ByteView salt, int iterations, std::size_t length) {
    Bytes key(length, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(text.data(), static_cast<int>(text.size()), Unsigned(salt.data()),
                                 static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                                 Unsigned(key.data())) == 1,
          "Key derivation");
    return key;
}

std::string ByteArrayToHexString(ByteView bytes) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(2 * bytes.size());
    // Unsigned, so that the shift gives an index from 0 to 15: 0xC3 gives 12 and 3, hence "C3".
    for (const unsigned char byte : bytes) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

Bytes StringToByteArray(std::string_view hex) {
    Bytes bytes;
    // An odd last digit is left out: "ABC" gives the single byte 0xAB.
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char byte = 0;
        // `from_chars` stops at the first character that is not a digit, so "4G" ends one short
        // and is refused.
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2) {
            throw std::invalid_argument("The text is not hexadecimal");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

bool IsHex(std::string_view text, std::size_t digitCount) {
    return text.size() == digitCount && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

std::int64_t GetEpochTimestamp() {
    return Utils::GetEpochTimestamp();
}

} // namespace Bramblewick::TessaroConnector::Encryption
