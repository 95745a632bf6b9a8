/*
 * Turns an encrypted POST into a checked JSON object and seals the reply with the same key and
 * vector. `Begin` filters out calls that are not such exchanges, `Open` decrypts, unzips, parses
 * and then verifies the ticket, and `Answer` or `Refuse` produces the reply. The exchange keeps
 * references to the call and the settings, so both must outlive it.
 */
#include "localserver/host/WireExchange.h"

#include "engine/core/Text.h"
#include "net/connector/wire/Encryption.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::LocalServer {
namespace {

using namespace TessaroConnector;

constexpr std::size_t VectorDigits = 32;

} // namespace

std::optional<WireExchange> WireExchange::Begin(const HttpCall& call, const ConnectorSettings& settings) {
    const std::string vector = call.Header("payload-session");
    // The prefix test must hold before the constructor cuts the prefix off: "/api/user/login"
    // becomes "user/login".
    if (call.Method != "POST" || !call.Path.starts_with(ApiPath) || !Encryption::IsHex(vector, VectorDigits)) {
        return std::nullopt;
    }
    return WireExchange(call, settings, Encryption::StringToByteArray(vector));
}

WireExchange::WireExchange(const HttpCall& call, const ConnectorSettings& settings, Bytes vector)
    : _call(call), _settings(settings), _vector(std::move(vector)), _uri(call.Path.substr(ApiPath.size())) {}

Json WireExchange::Open() const {
    Json body = Decode();
    // `CheckTicket` reads members by name, so anything but an object is turned away first.
    if (!body.is_object()) {
        throw InvalidRequest("The body is not a JSON object.");
    }
    CheckTicket(body);
    return body;
}

HttpReply WireExchange::Answer(std::string_view json) const {
    // Compression comes before encryption, as encrypted bytes hardly compress; `Decode` undoes the
    // steps in reverse.
    return {.Body = Encryption::Encrypt(Encryption::CompressWithGzip(json), _settings.SharedKey, _vector)};
}

HttpReply WireExchange::Refuse(const ApiError& error) const {
    const Json record = {
        {"message", error.what()}, {"description", error.Description()}, {"key", nullptr}, {"detailedKey", nullptr}};
    HttpReply reply = Answer(JsonText(record));
    reply.Status = 500;
    return reply;
}

Json WireExchange::Decode() const {
    try {
        const Bytes text =
            Encryption::ReadCompressedDataWithGzip(Encryption::Decrypt(_call.Body, _settings.SharedKey, _vector));
        // The parser skips the byte-order mark.
        return ParseJson(text);
    } catch (const std::exception&) {
        throw InvalidRequest("The body could not be decoded.");
    }
}

void WireExchange::CheckTicket(const Json& body) const {
    // Only the last segment goes into the hash: "user/login" gives "login". Without a slash,
    // `rfind` gives `npos`, which plus 1 wraps to 0 and keeps the whole URI.
    const std::string segment = _uri.substr(_uri.rfind('/') + 1);
    const std::string expected = Encryption::sha1(_settings.SigningPrefix + TextOf(body, "version") + segment +
                                                  TextOf(body, "session") + TextOf(body, "timestamp"));
    if (TextOf(body, "ticket") != Text::ToLower(expected)) {
        throw ApiError("invalid ticket", "The request's signature does not match.");
    }
}

} // namespace Bramblewick::LocalServer
