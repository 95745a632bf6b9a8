/*
 * Implements the stages of the payload codec, AES through OpenSSL and gzip through zlib, behind
 * the same `Update` and `Finish` calls. `Apply` runs a filter over a whole buffer, while `Write`
 * and `Read` wrap it in stream buffers so that a callback can produce or consume the data piece by
 * piece. Stages nest when a callback opens another filter on the stream it receives. A filter
 * carries state through one run of data and nothing resets it after `Finish`, so a new run needs a
 * new filter.
 */
#include "net/connector/wire/ByteFilter.h"

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Bramblewick::TessaroConnector {
namespace {

class AesFilter final : public ByteFilter {
public:
    enum class Direction { Decrypt, Encrypt };

    AesFilter(ByteView key, ByteView vector, Direction direction) {
        // OpenSSL takes both as bare pointers without a length, so a short one would be read past
        // its end.
        if (key.size() != KeySize || vector.size() != BlockSize) {
            throw std::invalid_argument("AES-256 needs a key of 32 bytes and a vector of 16 bytes");
        }
        static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
        if (!_context || EVP_CipherInit_ex(_context.get(), cipher, nullptr, Unsigned(key.data()),
                                           Unsigned(vector.data()), direction == Direction::Encrypt) != 1) {
            throw std::runtime_error("The cipher could not be started");
        }
    }

    void Update(ByteView input, Bytes& output) override {
        const std::size_t start = output.size();
        // The cipher may release bytes held from earlier calls, so the output can be longer than
        // the input. With 10 bytes held, encrypting 30 more writes 32 and holds 8; the room is 46,
        // and the unused 14 are cut off below.
        output.resize(start + input.size() + BlockSize);
        int written = 0;
        if (EVP_CipherUpdate(_context.get(), Unsigned(&output[start]), &written, Unsigned(input.data()),
                             static_cast<int>(input.size())) != 1) {
            throw std::runtime_error("The cipher refused its input");
        }
        output.resize(start + static_cast<std::size_t>(written));
    }

    void Finish(Bytes& output) override {
        // Encryption adds 1 to 16 bytes of padding, so 32 bytes of input end with a full extra
        // block. Decryption strips it and gives at most 15 bytes here.
        std::array<char, BlockSize> last{};
        int written = 0;
        if (EVP_CipherFinal_ex(_context.get(), Unsigned(last.data()), &written) != 1) {
            throw std::runtime_error("The encrypted data is truncated or wrongly padded");
        }
        output.append(last.data(), static_cast<std::size_t>(written));
    }

private:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

/// Adding 16 to the window bits selects the gzip wrapper in place of zlib's own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

/// Runs one zlib call over `input` until it has no more to give, and answers its last status.
int Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, ByteView input, Bytes& output, std::size_t limit) {
    stream.next_in = Unsigned(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<char, ByteFilter::ChunkSize> chunk;
    int status = Z_OK;
    do {
        stream.next_out = Unsigned(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // `Z_BUF_ERROR` means only that no progress was possible. It can come up when the previous
        // round filled the chunk exactly and nothing was left to give.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            throw std::runtime_error("The data is not a valid gzip stream");
        }
        // `total_out` counts from the start of the stream, so the limit holds across calls, and it
        // is checked before the chunk is appended.
        if (stream.total_out > limit) {
            throw std::runtime_error("The gzip stream inflates to more than 64 MiB");
        }
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    } while (stream.avail_out == 0 && status != Z_STREAM_END);
    return status;
}

class GzipCompressor final : public ByteFilter {
public:
    GzipCompressor() {
        constexpr int DefaultMemoryLevel = 8;
        if (deflateInit2(&_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::runtime_error("The compressor could not be started");
        }
    }
    // The state inside zlib is tied to this `z_stream`; a copy would share it and free it twice.
    GzipCompressor(const GzipCompressor&) = delete;
    GzipCompressor& operator=(const GzipCompressor&) = delete;
    ~GzipCompressor() override { deflateEnd(&_stream); }

    void Update(ByteView input, Bytes& output) override { Pump(_stream, deflate, Z_NO_FLUSH, input, output, SIZE_MAX); }
    void Finish(Bytes& output) override { Pump(_stream, deflate, Z_FINISH, {}, output, SIZE_MAX); }

private:
    z_stream _stream{};
};

class GzipDecompressor final : public ByteFilter {
public:
    GzipDecompressor() {
        if (inflateInit2(&_stream, GzipWindowBits) != Z_OK) {
            throw std::runtime_error("The decompressor could not be started");
        }
    }
    GzipDecompressor(const GzipDecompressor&) = delete;
    GzipDecompressor& operator=(const GzipDecompressor&) = delete;
    ~GzipDecompressor() override { inflateEnd(&_stream); }

    void Update(ByteView input, Bytes& output) override {
        // Bytes after the end of the gzip stream are ignored.
        if (!_ended) {
            _ended = Pump(_stream, inflate, Z_NO_FLUSH, input, output, MaxInflatedSize) == Z_STREAM_END;
        }
    }

    void Finish(Bytes&) override {
        if (!_ended) {
            throw std::runtime_error("The gzip stream is truncated");
        }
    }

private:
    z_stream _stream{};
    bool _ended = false;
};

// Passes writes straight through the filter: with no put area set, a run of characters arrives in
// `xsputn` and a single one in `overflow`, so nothing waits here for a flush.
class FilteringWriter final : public std::streambuf {
public:
    FilteringWriter(ByteFilter& filter, std::ostream& output) : _filter(filter), _output(output) {}

    void Finish() {
        _filter.Finish(_filtered);
        PassOn();
    }

private:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        _filter.Update({data, static_cast<std::size_t>(count)}, _filtered);
        PassOn();
        return count;
    }

    int_type overflow(int_type next) override {
        if (next != traits_type::eof()) {
            const char character = traits_type::to_char_type(next);
            xsputn(&character, 1);
        }
        return traits_type::not_eof(next);
    }

    void PassOn() {
        if (!_filtered.empty() && !_output.write(_filtered.data(), std::ssize(_filtered))) {
            throw std::runtime_error("The output stream refused the data");
        }
        _filtered.clear();
    }

    ByteFilter& _filter;
    std::ostream& _output;
    Bytes _filtered;
};

// Serves filtered bytes out of `_filtered`, which each chunk overwrites, so a new chunk may be
// taken only when the reader has used up the last one or is done.
class FilteringReader final : public std::streambuf {
public:
    FilteringReader(ByteFilter& filter, std::istream& input) : _filter(filter), _input(input) {}

    void Drain() {
        // Discards the output and keeps going for the sake of `Finish`, which finds bad padding or
        // a truncated gzip stream.
        while (!_finished) {
            FilterNextChunk();
        }
    }

private:
    int_type underflow() override {
        _filtered.clear();
        // A chunk can yield nothing, and that must not pass for the end: a 16-byte encrypted input
        // gives 0 bytes at first, because the cipher holds back the last block until `Finish`.
        while (_filtered.empty() && !_finished) {
            FilterNextChunk();
        }
        char* begin = _filtered.data();
        setg(begin, begin, begin + _filtered.size());
        return _filtered.empty() ? traits_type::eof() : traits_type::to_int_type(*begin);
    }

    void FilterNextChunk() {
        std::array<char, ByteFilter::ChunkSize> chunk;
        _input.read(chunk.data(), chunk.size());
        // A short last read still reports its bytes here; the read after it fails at once and
        // counts 0, which marks the end.
        const auto count = static_cast<std::size_t>(_input.gcount());
        _filtered.clear();
        if (count > 0) {
            _filter.Update({chunk.data(), count}, _filtered);
        } else {
            // Set first, so that `Finish` is not called again if it throws.
            _finished = true;
            _filter.Finish(_filtered);
        }
    }

    ByteFilter& _filter;
    std::istream& _input;
    Bytes _filtered;
    bool _finished = false;
};

} // namespace

std::unique_ptr<ByteFilter> ByteFilter::Encryptor(ByteView key, ByteView vector) {
    return std::make_unique<AesFilter>(key, vector, AesFilter::Direction::Encrypt);
}

std::unique_ptr<ByteFilter> ByteFilter::Decryptor(ByteView key, ByteView vector) {
    return std::make_unique<AesFilter>(key, vector, AesFilter::Direction::Decrypt);
}

std::unique_ptr<ByteFilter> ByteFilter::Compressor() {
    return std::make_unique<GzipCompressor>();
}

std::unique_ptr<ByteFilter> ByteFilter::Decompressor() {
    return std::make_unique<GzipDecompressor>();
}

Bytes ByteFilter::Apply(ByteView input) {
    Bytes output;
    Update(input, output);
    Finish(output);
    return output;
}

void ByteFilter::Write(std::ostream& output, const std::function<void(std::ostream&)>& writer) {
    FilteringWriter buffer(*this, output);
    std::ostream stream(&buffer);
    // A stream swallows the exceptions of its buffer unless it is asked not to.
    stream.exceptions(std::ios::badbit);
    writer(stream);
    buffer.Finish();
}

void ByteFilter::Read(std::istream& input, const std::function<void(std::istream&)>& reader) {
    FilteringReader buffer(*this, input);
    std::istream stream(&buffer);
    // Without this a decryption error would look to the reader like an early end of the data.
    stream.exceptions(std::ios::badbit);
    reader(stream);
    buffer.Drain();
}

} // namespace Bramblewick::TessaroConnector
