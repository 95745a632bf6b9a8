/*
 * Declares what is sent to and received from the server for user state documents, together with
 * the limits that requests must keep. A batch request holds up to eight elements, each naming a
 * user, a type and perhaps a namespace, and its answer is a list of response elements. Two further
 * requests read or write a single document and have an answer type of their own. Types travel as
 * optional texts at this level; turning them into enumerators is left to the code that parses the
 * answer.
 */
#pragma once

#include "backend/core/records/Wire.h"
#include "engine/data/Serialize.h"
#include "net/connector/records/UserStateResponse.h"

namespace Bramblewick::FernholdApi {

using TessaroConnector::UserStateResponse;

/// The checks that the request records make when they are built. Each throws `std::invalid_argument`.
namespace UserStateValidator {

// Reads and writes share this limit. The descriptions of both batched requests repeat the number
// as text, so they have to change with it.
inline constexpr std::size_t MaxUserStateBatchSize = 8;

void ValidateType(const OptionalText& userStateType);
/// Absent, or 1 to 25 letters, digits, underscores and hyphens.
void ValidateNamespace(const OptionalText& userStateNamespace);
void ValidateBatchSize(std::size_t size);

} // namespace UserStateValidator

// One document within a batch. The constructor with arguments checks type and namespace; a
// default-constructed element has no type and has passed no check.
struct UserStateRequestElement {
    UserStateRequestElement() = default;
    UserStateRequestElement(std::int64_t userId, OptionalText type, OptionalText space,
                            OptionalText data = std::nullopt);

    std::int64_t requestedUserId = 0;
    OptionalText userStateType;
    OptionalText userStateNamespace;
    /// The document's JSON; absent in a read.
    OptionalText userStateData;

    static void Describe(Fields<UserStateRequestElement>& fields);
};

// One document of an answer. Nothing is checked on arrival, so the type may be absent or unknown.
struct UserStateResponseElement {
    OptionalText userStateData;
    std::int64_t requestedUserId = 0;
    OptionalText userStateType;
    OptionalText userStateNamespace;

    /// A new `T` when there is no data. Throws when the data is not JSON of that shape.
    template <class T>
    T GetData() const {
        // Only an absent text gives a new T; an empty one is still parsed as JSON.
        // UserStateResponseData::GetData differs, as it throws when the data is absent.
        return userStateData ? FromJson<T>(*userStateData) : T();
    }

    static void Describe(Fields<UserStateResponseElement>& fields);
};

// Answers both batched requests, so a write gives back elements of the same form as a read.
struct UserStateBatchResponse : Response {
    OptionalList<UserStateResponseElement> batchedResponse;

    static void Describe(Fields<UserStateBatchResponse>& fields);
};

struct RequestReadUserStateBatched : Request<UserStateBatchResponse> {
    static constexpr APIAttribute API{.uri = "userstate/readUserStateBatched",
                                      .description = "Reads the user state data from the server, max 8 user states",
                                      .queueId = "userstate"};

    explicit RequestReadUserStateBatched(std::vector<UserStateRequestElement> batch);

    // The size is checked once, in the constructor, so the list must be complete before the
    // request is built.
    std::vector<UserStateRequestElement> requestBatch;

    static void Describe(Fields<RequestReadUserStateBatched>& fields);
};

struct RequestWriteUserStateBatched : Request<UserStateBatchResponse> {
    static constexpr APIAttribute API{.uri = "userstate/writeUserStateBatched",
                                      .description = "Writes the user state data to the server, max 8 user states",
                                      .queueId = "userstate"};

    explicit RequestWriteUserStateBatched(std::vector<UserStateRequestElement> batch);

    // As in a read, the size is checked only on construction. Each element should carry its data,
    // which the element's constructor leaves absent by default.
    std::vector<UserStateRequestElement> requestBatch;

    static void Describe(Fields<RequestWriteUserStateBatched>& fields);
};

// Names one document by type and namespace. Unlike a batch element, it declares no field for the
// user whose document is meant.
struct RequestReadUserState2 : Request<UserStateResponse> {
    static constexpr APIAttribute API{.uri = "userstate/readUserState2",
                                      .description =
                                          "Reads the user state data from the server, user state type required",
                                      .queueId = "userstate"};

    explicit RequestReadUserState2(OptionalText type, OptionalText space = std::nullopt);

    // Stays absent unless set after construction, as the constructor takes no data.
    OptionalText userStateData;
    OptionalText userStateType;
    OptionalText userStateNamespace;

    static void Describe(Fields<RequestReadUserState2>& fields);
};

// Takes the JSON between type and namespace, while a batch element takes it last. Both are texts,
// so swapped arguments would still compile.
struct RequestWriteUserState2 : Request<UserStateResponse> {
    static constexpr APIAttribute API{.uri = "userstate/writeUserState2",
                                      .description =
                                          "Writes the user state data from the server, user state type required",
                                      .queueId = "userstate"};

    RequestWriteUserState2(OptionalText type, std::string json, OptionalText space = std::nullopt);

    OptionalText userStateData;
    OptionalText userStateType;
    OptionalText userStateNamespace;

    static void Describe(Fields<RequestWriteUserState2>& fields);
};

} // namespace Bramblewick::FernholdApi
