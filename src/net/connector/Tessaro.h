#pragma once

#include "net/connector/records/Errors.h"
#include "net/connector/records/RawRequest.h"
#include "net/connector/wire/SerializedRequest.h"

/// The steps between a typed record and the bytes on the wire. What is registered here lasts as long as the runtime.
namespace Bramblewick::TessaroConnector::Tessaro {

/// Adds the global tracking variables to the request, and fixes its JSON and its queue options.
std::shared_ptr<RawRequest> CreateRawRequest(RequestView request);
/// Writes "timestamp" and "ticket".
void SignRequest(RawRequest& rawRequest);
/// Compresses and encrypts the request with a fresh vector.
SerializedRequest SerializeRequest(const RawRequest& rawRequest, ByteView encryptionKey);

/// An empty body gives a new record, and the JSON text "null" gives null. Throws when the body does not decode.
std::shared_ptr<void> DeserializeResponse(ByteView encryptionKey, ByteView encryptionSalt, ByteView responseBody,
                                          const ValueType& type);
template <class T>
std::shared_ptr<T> DeserializeResponse(ByteView encryptionKey, ByteView encryptionSalt, ByteView responseBody) {
    return std::static_pointer_cast<T>(
        DeserializeResponse(encryptionKey, encryptionSalt, responseBody, ValueTypeOf<T>()));
}

/// How answers are read: with the type transitions and, when switched on, the global single-or-array rule.
JsonSerializer ResponseSerializer();
/// From plain JSON text.
template <class T>
std::shared_ptr<T> DeserializeResponse(std::string_view responseBody) {
    return ResponseSerializer().Deserialize<T>(responseBody);
}

std::string DeserializeResponseToString(ByteView encryptionKey, ByteView encryptionSalt, ByteView responseBody);
/// Both throw when the body holds no error record.
std::shared_ptr<ServerError> DeserializeErrorResponse(ByteView encryptionKey, ByteView encryptionSalt,
                                                      ByteView responseBody);
std::shared_ptr<ServerError> DeserializeErrorResponse(std::string_view responseBody);
std::shared_ptr<ServerError> CreateInternalServerError(std::string description);

std::string SerializeObjectToJson(RecordView object);

/// When set, every list of an answer also accepts a single value. Off at first.
bool AutoSingleOrArrayConverter();
void SetAutoSingleOrArrayConverter(bool enabled);

/// Replaces an earlier variable with the same key.
void AddGlobalTrackVar(GlobalTrackVar globalTrackVar);

/// The type that is read in place of a declared one.
struct Transition {
    const ValueType* Type;
    /// Turns the address of such an object into that of its declared base.
    void* (*AsDeclared)(void* object);
};

void AddTypeTransition(const ValueType& declared, Transition transition);
/// From now on an answer of type `T`, and a `std::shared_ptr<T>` inside any answer, is read as an `R`.
template <class T, std::derived_from<T> R>
void AddTypeTransition() {
    AddTypeTransition(ValueTypeOf<T>(), {&ValueTypeOf<R>(), [](void* object) -> void* {
                                             return static_cast<T*>(static_cast<R*>(object));
                                         }});
}
bool HasTypeTransition(const ValueType& type);
/// To the type itself when none is registered.
Transition TypeTransition(const ValueType& type);

} // namespace Bramblewick::TessaroConnector::Tessaro
