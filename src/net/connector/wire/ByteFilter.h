#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace Bramblewick::TessaroConnector {

/// Raw bytes, held as the engine holds the contents of files and HTTP bodies.
using Bytes = std::string;
using ByteView = std::string_view;

/// The same bytes as the C libraries take them.
inline const unsigned char* Unsigned(const char* bytes) {
    return reinterpret_cast<const unsigned char*>(bytes);
}

inline unsigned char* Unsigned(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

/// One stage of the payload codec: turns a run of bytes into another, piece by piece.
/// Input that does not fit the stage's format makes either call throw `std::runtime_error`.
class ByteFilter {
public:
    static constexpr std::size_t ChunkSize = 16384;
    /// A few kilobytes of gzip can stand for gigabytes, so inflating stops here.
    static constexpr std::size_t MaxInflatedSize = std::size_t{64} << 20;

    /// AES-256-CBC with PKCS#7 padding. Throws `std::invalid_argument` unless the key has 32 bytes and the vector 16.
    static std::unique_ptr<ByteFilter> Encryptor(ByteView key, ByteView vector);
    static std::unique_ptr<ByteFilter> Decryptor(ByteView key, ByteView vector);
    /// GZip (RFC 1952).
    static std::unique_ptr<ByteFilter> Compressor();
    static std::unique_ptr<ByteFilter> Decompressor();

    virtual ~ByteFilter() = default;

    /// Appends to `output` whatever `input` completes.
    virtual void Update(ByteView input, Bytes& output) = 0;
    /// Ends the input and appends the rest.
    virtual void Finish(Bytes& output) = 0;

    /// Filters a whole array.
    Bytes Apply(ByteView input);
    /// Hands `writer` a stream whose filtered bytes go to `output`, then finishes the filter. `output` stays open.
    void Write(std::ostream& output, const std::function<void(std::ostream&)>& writer);
    /// Hands `reader` a stream of the filtered bytes of `input`. What the reader leaves unread is still checked.
    void Read(std::istream& input, const std::function<void(std::istream&)>& reader);
};

} // namespace Bramblewick::TessaroConnector
