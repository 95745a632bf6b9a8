#pragma once

#include "net/connector/json/JsonSerializer.h"
#include "net/connector/wire/ByteFilter.h"

/// The cipher (AES-256-CBC with PKCS#7 padding), gzip and digests. "Salt" is the cipher's 16-byte initialisation
/// vector. Data that does not decode throws. All but `Encode` and `GetEpochTimestamp` may be called from any thread.
namespace Bramblewick::TessaroConnector::Encryption {

inline constexpr std::size_t SaltSize = 16;

using Writer = std::function<void(std::ostream&)>;
using Reader = std::function<void(std::istream&)>;

Bytes SecuredRandom(std::size_t length);

/// JSON text in UTF-8 with a byte-order mark, compressed, encrypted.
Bytes SerializeCompressEncrypt(ByteView key, ByteView salt, const Json& data, bool bypassCompression);
/// The inverse, as an object of `type`; null for the JSON text "null".
std::shared_ptr<void> DecryptDecompressDeserialize(ByteView key, ByteView salt, ByteView data, const ValueType& type,
                                                   const JsonSerializer& serializer, bool bypassCompression);
template <class T>
std::shared_ptr<T> DecryptDecompressDeserialize(ByteView key, ByteView salt, ByteView data,
                                                const JsonSerializer& serializer, bool bypassCompression) {
    return std::static_pointer_cast<T>(
        DecryptDecompressDeserialize(key, salt, data, ValueTypeOf<T>(), serializer, bypassCompression));
}

/// These lend the callback a stream over the given one, and end it afterwards. The given stream stays open.
void Encrypt(ByteView key, ByteView salt, std::ostream& output, const Writer& writer);
void Decrypt(ByteView key, ByteView salt, std::istream& input, const Reader& reader);
void Compress(std::ostream& output, const Writer& writer);
void Decompress(std::istream& input, const Reader& reader);

Bytes Encrypt(ByteView data, ByteView key, ByteView salt);
Bytes Decrypt(ByteView data, ByteView key, ByteView salt);
Bytes CompressWithGzip(ByteView data);
Bytes ReadCompressedDataWithGzip(ByteView data);
Bytes ReadFully(std::istream& stream);

/// 40 upper-case hexadecimal digits.
std::string sha1(std::string_view text);
/// A password as it travels: the SHA-1 digest of the password prefix and the text, in lower case.
std::string Encode(std::string_view text);
/// PBKDF2 with HMAC-SHA-1 and 65536 iterations, as 32 upper-case hexadecimal digits.
std::string sha1WithSalt(std::string_view text, ByteView salt);
/// PBKDF2 with HMAC-SHA-1 (RFC 2898): `length` bytes derived from the text and the salt.
Bytes DeriveKey(std::string_view text, ByteView salt, int iterations, std::size_t length);

/// In upper case.
std::string ByteArrayToHexString(ByteView bytes);
/// Ignores an odd last digit. Throws `std::invalid_argument` for a pair that is not hexadecimal.
Bytes StringToByteArray(std::string_view hex);
/// The text is exactly that many hexadecimal digits.
bool IsHex(std::string_view text, std::size_t digitCount);

std::int64_t GetEpochTimestamp();

} // namespace Bramblewick::TessaroConnector::Encryption
