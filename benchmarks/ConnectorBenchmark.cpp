/*
 * Times a request of about 2 KB on its way from record to signed and encrypted body, and sets
 * beside it the bare compression and encryption of the same text. The request is built once,
 * outside the timing, then serialized and decoded again to get the text that the floor works on.
 * Both are measured in turn within each iteration, so that a change in the machine's speed meets
 * both alike.
 */
#include "engine/core/Runtime.h"
#include "harness/Figures.h"
#include "harness/Places.h"
#include "harness/Timings.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/Tessaro.h"
#include "net/connector/wire/Encryption.h"

#include <benchmark/benchmark.h>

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
    // Grows the request until its JSON reaches 2048 bytes, so it ends there or less than one
    // variable above. The values are cut from hashes of the counter: the same in every run, but
    // less repetitive for gzip than plain counters.
    for (int count = 0; ToJson(request).size() < RequestBytes; ++count) {
        request.TrackVar(fmt::format("variable{0}", count), Encryption::sha1(std::to_string(count)).substr(0, 12));
    }
    return request;
}

void RequestEncoding(benchmark::State& state) {
    const Runtime runtime({.DataFolder = FreshFolder("connector"), .AssetFolders = {SourceFolder() / "assets"}});
    const ConnectorSettings& settings = ConnectorSettings::Current();
    TrackedRequest request = TwoKilobyteRequest();
    const SerializedRequest sample = Tessaro::SerializeRequest(*Tessaro::CreateRawRequest(request), settings.SharedKey);
    const std::string text =
        Tessaro::DeserializeResponseToString(settings.SharedKey, sample.EncryptionSalt, sample.EncryptedBody);

    Timings encodings;
    Timings bare;
    for ([[maybe_unused]] auto iteration : state) {
        encodings.Measure([&] {
            const auto rawRequest = Tessaro::CreateRawRequest(request);
            Tessaro::SignRequest(*rawRequest);
            benchmark::DoNotOptimize(Tessaro::SerializeRequest(*rawRequest, settings.SharedKey));
        });
        bare.Measure([&] {
            benchmark::DoNotOptimize(
                Encryption::Encrypt(Encryption::CompressWithGzip(text), settings.SharedKey, settings.SharedSalt));
        });
    }
    // The target moves with the machine: a floor of 0.05 ms allows 0.1 ms.
    Report({.Name = "A 2 KB request from record to signed, encrypted body, median (floor: gzip and AES)",
            .Unit = "ms",
            .Floor = bare.Median(),
            .Target = 2 * bare.Median(),
            .Result = encodings.Median()});
}
BENCHMARK(RequestEncoding)->Iterations(5000);

} // namespace
} // namespace Bramblewick::Benchmarks
