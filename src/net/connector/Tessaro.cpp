/*
 * Takes a typed record through to an encrypted body and brings answers back. A request passes
 * through CreateRawRequest, SignRequest and SerializeRequest in that order, since the ticket and
 * timestamp have to be in the raw request before it is encrypted. The Deserialize functions that
 * take a key undo the encryption and compression. Tracking variables and type transitions sit in
 * one Registry, a service of the runtime, so what is registered affects later requests and
 * answers.
 */
#include "net/connector/Tessaro.h"

#include "engine/core/Runtime.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/Utils.h"
#include "net/connector/json/JsonConverters.h"
#include "net/connector/wire/Encryption.h"

namespace Bramblewick::TessaroConnector::Tessaro {
namespace {

// Used for both directions, so that what one packs the other can unpack.
// DeserializeResponseToString does not consult it and unpacks gzip regardless.
constexpr bool ShouldBypassCompression = false;

struct Registry {
    std::map<std::type_index, Transition> TypeTransitions;
    TypeTransitionConverter TransitionConverter;
    OrderedMap<std::string, GlobalTrackVar> GlobalTrackVars;
    bool AutoSingleOrArrayConverter = false;
};

// An error answer must hold a record, so null throws here instead of being passed on. The contents
// are moved out, which leaves the caller's response hollow.
std::shared_ptr<ServerError> ToServerError(const std::shared_ptr<ServerError::ServerErrorResponse>& response) {
    if (!response) {
        throw DataError("expected an error record, found null");
    }
    return std::make_shared<ServerError>(std::move(*response));
}

} // namespace

std::shared_ptr<RawRequest> CreateRawRequest(RequestView request) {
    // These go in first, because SetRequestData below fixes the JSON and a variable added later
    // would be left out of it.
    for (const auto& [key, globalTrackVar] : Service<Registry>().GlobalTrackVars) {
        request.Envelope.AddGlobalTrackVar(globalTrackVar);
    }
    const APIAttribute& attribute = request.GetAttribute();
    auto rawRequest = std::make_shared<RawRequest>();
    rawRequest->URI = attribute.uri;
    if (attribute.description) {
        rawRequest->Description = attribute.description;
    }
    rawRequest->Persisted = attribute.persisted;
    rawRequest->RequiresLogin = attribute.requiresLogin;
    rawRequest->QueueId = attribute.queueId;
    rawRequest->AllowDuplicate = attribute.allowDuplicate;
    rawRequest->RequestType = request.Record.Type.Id();
    rawRequest->SetRequestData(request.Record);
    return rawRequest;
}

void SignRequest(RawRequest& rawRequest) {
    const std::string timestamp = std::to_string(Utils::GetEpochTimestamp());
    // Takes the text after the last slash: "game/login" gives "login". Without a slash, rfind
    // gives npos, adding 1 wraps to 0, and the whole URI is used.
    const std::string segment = rawRequest.URI.substr(rawRequest.URI.rfind('/') + 1);
    // Version and session must be set before signing, since they go into the digest; a missing one
    // counts as empty text.
    const std::string input = ConnectorSettings::Current().SigningPrefix + rawRequest.version().value_or("") + segment +
                              rawRequest.session().value_or("") + timestamp;
    rawRequest.SetTicket(Text::ToLower(Encryption::sha1(input)));
    // The same string that went into the digest; a second clock reading could differ from it.
    rawRequest.SetTimestamp(timestamp);
}

SerializedRequest SerializeRequest(const RawRequest& rawRequest, ByteView encryptionKey) {
    // Kept in the result as well as used for the body, because the body cannot be decrypted
    // without it.
    const Bytes salt = Encryption::SecuredRandom(Encryption::SaltSize);
    return {.URI = rawRequest.URI,
            .Description = rawRequest.Description,
            .Persisted = rawRequest.Persisted,
            .EncryptionKey = Bytes(encryptionKey),
            .EncryptionSalt = salt,
            .EncryptedBody = Encryption::SerializeCompressEncrypt(encryptionKey, salt, rawRequest.RequestData(),
                                                                  ShouldBypassCompression)};
}

std::shared_ptr<void> DeserializeResponse(ByteView encryptionKey, ByteView encryptionSalt, ByteView responseBody,
                                          const ValueType& type) {
    if (responseBody.empty()) {
        return type.Create();
    }
    return Encryption::DecryptDecompressDeserialize(encryptionKey, encryptionSalt, responseBody, type,
                                                    ResponseSerializer(), ShouldBypassCompression);
}

JsonSerializer ResponseSerializer() {
    const Registry& registry = Service<Registry>();
    // The serializer is given a pointer to the registry's converter, not a copy, so it must not be
    // used after the registry is gone.
    return JsonSerializer(
        {.SingleAsList = registry.AutoSingleOrArrayConverter, .Converter = &registry.TransitionConverter});
}

std::string DeserializeResponseToString(ByteView encryptionKey, ByteView encryptionSalt, ByteView responseBody) {
    return Encryption::ReadCompressedDataWithGzip(Encryption::Decrypt(responseBody, encryptionKey, encryptionSalt));
}

std::shared_ptr<ServerError> DeserializeErrorResponse(ByteView encryptionKey, ByteView encryptionSalt,
                                                      ByteView responseBody) {
    // Read with a plain serializer, so type transitions and the global single-or-array rule do not
    // apply to error records.
    return ToServerError(Encryption::DecryptDecompressDeserialize<ServerError::ServerErrorResponse>(
        encryptionKey, encryptionSalt, responseBody, JsonSerializer(), ShouldBypassCompression));
}

std::shared_ptr<ServerError> DeserializeErrorResponse(std::string_view responseBody) {
    return ToServerError(JsonSerializer().Deserialize<ServerError::ServerErrorResponse>(responseBody));
}

std::shared_ptr<ServerError> CreateInternalServerError(std::string description) {
    return std::make_shared<ServerError>(ServerError::INTERNAL_ERROR, std::move(description));
}

std::string SerializeObjectToJson(RecordView object) {
    return ToJson(object.Type, object.Object);
}

bool AutoSingleOrArrayConverter() {
    return Service<Registry>().AutoSingleOrArrayConverter;
}

void SetAutoSingleOrArrayConverter(bool enabled) {
    Service<Registry>().AutoSingleOrArrayConverter = enabled;
}

void AddGlobalTrackVar(GlobalTrackVar globalTrackVar) {
    const std::string key = globalTrackVar.Key();
    Service<Registry>().GlobalTrackVars.insert_or_assign(key, std::move(globalTrackVar));
}

void AddTypeTransition(const ValueType& declared, Transition transition) {
    Service<Registry>().TypeTransitions[declared.Id()] = transition;
}

bool HasTypeTransition(const ValueType& type) {
    return Service<Registry>().TypeTransitions.contains(type.Id());
}

Transition TypeTransition(const ValueType& type) {
    // The fallback points at the type passed in, which must therefore outlive the result, and
    // leaves the object's address as it is.
    return HasTypeTransition(type) ? Service<Registry>().TypeTransitions.at(type.Id())
                                   : Transition{&type, [](void* object) { return object; }};
}

} // namespace Bramblewick::TessaroConnector::Tessaro
