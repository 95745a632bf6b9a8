/*
 * Measures what it costs to sign and encode a request of about 2 KB, against a floor of bare zlib
 * and OpenSSL calls on its text. One request is built and turned into its raw form up front, and a
 * sample encoding of it is decoded again to get the text for the floor. Each iteration then times
 * three things in turn: the conversion to the raw form, signing with encoding, and the bare calls.
 * The medians go into two reports.
 */
#include "engine/core/Runtime.h"
#include "harness/Figures.h"
#include "harness/Places.h"
#include "harness/Timings.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/Tessaro.h"
#include "net/connector/wire/Encryption.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Bramblewick::Benchmarks {
namespace {

using namespace TessaroConnector;

constexpr std::size_t RequestBytes = 2048;

struct TrackedRequest : Request<Response> {
    static constexpr APIAttribute API{.uri = "game/common/registerCustomEvent"};
};

/// Mostly short tracking variables, like the game's event batches, which is the most JSON work per byte.
TrackedRequest TwoKilobyteRequest() {
    TrackedRequest request;
    request.version = "1.0.0";
    request.session = Encryption::sha1("session");
    // The JSON is rebuilt before each variable is added, and the loop ends at the first size of
    // 2048 bytes or more. The values are cut from hashes of the count, so every run adds the same
    // variables.
    for (int count = 0; ToJson(request).size() < RequestBytes; ++count) {
        request.TrackVar(fmt::format("variable{0}", count), Encryption::sha1(std::to_string(count)).substr(0, 12));
    }
    return request;
}

/// Nothing but the libraries' own calls, with their defaults.
int BareGzipAndAes(const std::string& text, const ConnectorSettings& settings) {
    std::array<unsigned char, 2 * RequestBytes> bytes;
    // The allocator fields are left null, which makes zlib use its own.
    z_stream stream{.next_in = Unsigned(text.data()),
                    .avail_in = static_cast<uInt>(text.size()),
                    .next_out = bytes.data(),
                    .avail_out = bytes.size()};
    // Adding 16 to MAX_WBITS asks for a gzip wrapper instead of a zlib one. The single Z_FINISH
    // call relies on the buffer holding the whole result.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    deflate(&stream, Z_FINISH);
    deflateEnd(&stream);

    int size = 0;
    int lastBlock = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(cipher, EVP_aes_256_cbc(), Unsigned(settings.SharedKey.data()),
                    Unsigned(settings.SharedSalt.data()));
    // Encrypts in place. Update writes whole 16-byte blocks and Final adds the padded last one:
    // 1000 gzipped bytes give 992 + 16 = 1008.
    EVP_EncryptUpdate(cipher, bytes.data(), &size, bytes.data(), static_cast<int>(stream.total_out));
    EVP_EncryptFinal(cipher, bytes.data() + size, &lastBlock);
    EVP_CIPHER_CTX_free(cipher);
    return size + lastBlock;
}

/// A young heap gives zlib's work area back to the system after every use, and the page faults would swell the floor.
/// Once it has freed a large block it stops doing so, as in the running game.
void AgeTheHeap() {
    // 8 MB is above glibc's initial threshold for mapping a block directly. Freeing it at the end
    // of this function raises that threshold and the one for trimming the heap.
    std::string block(std::size_t{8} << 20, ' ');
    benchmark::DoNotOptimize(block);
}

void RequestEncoding(benchmark::State& state) {
    AgeTheHeap();
    const Runtime runtime({.DataFolder = FreshFolder("connector"), .AssetFolders = {SourceFolder() / "assets"}});
    const ConnectorSettings& settings = ConnectorSettings::Current();
    TrackedRequest request = TwoKilobyteRequest();
    const auto rawRequest = Tessaro::CreateRawRequest(request);
    const SerializedRequest sample = Tessaro::SerializeRequest(*rawRequest, settings.SharedKey);
    const std::string text =
        Tessaro::DeserializeResponseToString(settings.SharedKey, sample.EncryptionSalt, sample.EncryptedBody);

    Timings conversions;
    Timings encodings;
    Timings bare;
    // Taking all three in the same iteration spreads any drift in the machine's speed evenly over
    // them.
    for ([[maybe_unused]] auto iteration : state) {
        conversions.Measure([&] { benchmark::DoNotOptimize(Tessaro::CreateRawRequest(request)); });
        encodings.Measure([&] {
            Tessaro::SignRequest(*rawRequest);
            benchmark::DoNotOptimize(Tessaro::SerializeRequest(*rawRequest, settings.SharedKey));
        });
        bare.Measure([&] { benchmark::DoNotOptimize(BareGzipAndAes(text, settings)); });
    }
    Report({.Name = "Signing and encoding a 2 KB request, median (floor: gzip and AES of its text)",
            .Unit = "ms",
            .Floor = bare.Median(),
            .Target = 2 * bare.Median(),
            .Result = encodings.Median()});
    Report({.Name = "Turning that request's record into its dictionary when it is queued, median",
            .Unit = "ms",
            .Result = conversions.Median()});
}
BENCHMARK(RequestEncoding)->Iterations(5000);

} // namespace
} // namespace Bramblewick::Benchmarks
