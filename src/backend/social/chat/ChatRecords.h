/*
 * Defines what the chat endpoints exchange. The overview lists threads in stripped form, while a
 * full thread carries the messages; both are cacheable and name their own cache entry. Getting a
 * thread, starting one and sending to one all answer with the same `CacheableChatThread`, so a
 * single path, `ChatThread::Update`, can adopt any of these answers. Marking as read is the
 * exception and returns no thread.
 */
#pragma once

#include "backend/social/Caching.h"
#include "net/connector/json/JsonConverters.h"
#include "net/connector/push/ObservablePath.h"

namespace Bramblewick::FernholdApi {

/// A thread as the overview lists it, without its messages.
struct ChatThreadStripped {
    std::int64_t ChatThreadId = 0;
    // May be absent as well as empty. `ChatThread` reads it through `OrEmpty`, which treats both
    // alike.
    OptionalList<std::int64_t> ThreadMemberUserIdsList;
    OptionalText Type;
    /// Compares with `CacheableChatThread::LastUpdated`, whose key is spelt differently.
    std::int64_t LastUpdated = 0;

    static void Describe(Fields<ChatThreadStripped>& fields);
};

struct CacheableChatThreadOverviewList : TessaroConnector::Cached<CacheableChatThreadOverviewList> {
    static constexpr const char* ClassName = "CacheableChatThreadOverviewList";

    OptionalList<ChatThreadStripped> ChatThreads;

    // Static, so that the stored overview can be looked up without a record in hand. The key is
    // constant, as there is one list and not one per thread.
    static std::string GetCachedIdentifier() { return "myChatThreadsList"; }
    std::string CacheIdentifier() const override { return GetCachedIdentifier(); }

    static void Describe(Fields<CacheableChatThreadOverviewList>& fields);
};

struct ChatThreadMessage {
    OptionalText Message;
    std::int64_t SenderUserId = 0;
    std::int64_t Timestamp = 0;
    // Belongs to the player who asked, not to the message as such. `ChatThread::MarkAsRead` also
    // sets it in the stored copy, ahead of the server's answer.
    bool SeenByRequestingUser = false;

    static void Describe(Fields<ChatThreadMessage>& fields);
};

struct CacheableChatThread : TessaroConnector::Cached<CacheableChatThread> {
    static constexpr const char* ClassName = "CacheableChatThread";

    // Also forms the cache key, so it must be filled in before the record is stored; a record left
    // at the default would go under "chatThread_0".
    std::int64_t ChatThreadId = 0;
    std::int64_t LastUpdated = 0;
    OptionalText Type;
    // Replaces the participants of a `ChatThread` as a whole on every adoption; an absent list
    // leaves it with none.
    OptionalList<std::int64_t> MembersList;
    /// Oldest first.
    OptionalList<ChatThreadMessage> MessagesList;

    // Builds the key from the id alone, which lets `ChatThread::FindCached` search before any copy
    // is loaded: id 42 gives "chatThread_42". Copies stored under another prefix would no longer
    // be found.
    static std::string GetCachedIdentifier(std::int64_t chatThreadId) {
        return "chatThread_" + std::to_string(chatThreadId);
    }
    std::string CacheIdentifier() const override { return GetCachedIdentifier(ChatThreadId); }

    static void Describe(Fields<CacheableChatThread>& fields);
};

struct ChatRequests {
    // Adds no fields of its own, hence no `Describe`. It is the only request here that sets
    // `allowDuplicate`; the others keep the attribute's default.
    struct RequestAllMyChatThreads : TessaroConnector::CacheableRequest<CacheableChatThreadOverviewList> {
        static constexpr APIAttribute API{.uri = "chatthread/getAllMyChatThreads",
                                          .description =
                                              "Fetch a cacheable list of all chat threads this user is member of",
                                          .queueId = "chatthread",
                                          .allowDuplicate = false};
    };

    struct RequestGetChatThread : TessaroConnector::CacheableRequest<CacheableChatThread> {
        static constexpr APIAttribute API{.uri = "chatthread/getChatThread",
                                          .description = "Fetch a cacheable copy of a chat thread",
                                          .queueId = "chatthread"};
        std::int64_t ChatThreadId = 0;

        static void Describe(Fields<RequestGetChatThread>& fields);
    };

    /// The server names the thread's type.
    struct RequestStartNewChatThread : TessaroConnector::CacheableRequest<CacheableChatThread> {
        static constexpr APIAttribute API{.uri = "chatthread/startNewChatThread",
                                          .description = "Fetch a cacheable copy of a chat thread",
                                          .queueId = "chatthread"};
        OptionalText Message;
        std::vector<std::int64_t> RecipientList;
        bool TryFindExistingChatThread = false;
        bool SendAsSystemMessage = false;

        static void Describe(Fields<RequestStartNewChatThread>& fields);
    };

    // Answers with the whole thread, so a send also works as a refresh and brings in messages that
    // others have written meanwhile.
    struct RequestSendMessageToThread : TessaroConnector::CacheableRequest<CacheableChatThread> {
        static constexpr APIAttribute API{.uri = "chatthread/sendMessageToThread",
                                          .description = "Send message to an existing thread",
                                          .queueId = "chatthread"};
        std::int64_t ChatThreadId = 0;
        OptionalText Message;
        bool SendAsSystemMessage = false;

        static void Describe(Fields<RequestSendMessageToThread>& fields);
    };

    // No thread copy comes back, so nothing in the answer can update the seen flags. `ChatThread`
    // therefore sets them itself, in its messages and in the cached copy.
    struct RequestMarkThreadAsRead : Request<Response> {
        static constexpr APIAttribute API{.uri = "chatthread/markThreadAsRead",
                                          .description = "Marks a chat thread as read",
                                          .queueId = "chatthread"};
        std::int64_t ChatThreadId = 0;

        static void Describe(Fields<RequestMarkThreadAsRead>& fields);
    };
};

/// Names the player's overview, or one thread.
struct ChatThreadObservablePath : TessaroConnector::ObservablePath {
    // The overview's path is the first segment of every thread's path.
    ChatThreadObservablePath() : ObservablePath(Of("chats")) {}
    // For thread 42 the segments are "chats", "chatThread" and 42.
    explicit ChatThreadObservablePath(std::int64_t chatThreadId)
        : ObservablePath(Of("chats", "chatThread", chatThreadId)) {}
};

using ChatThreadStrippedSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<ChatThreadStripped>;
using ChatThreadMessageSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<ChatThreadMessage>;

} // namespace Bramblewick::FernholdApi
