#pragma once

#include "backend/social/chat/ChatFernholdRequests.h"
#include "engine/core/Event.h"

namespace Bramblewick::FernholdApi {

class ChatMessage {
public:
    /// The sender of a system message that this device sent.
    static constexpr std::int64_t SystemSender = -1;

    explicit ChatMessage(const ChatThreadMessage& message)
        : Message(message.Message),
          SenderUserId(message.SenderUserId),
          Timestamp(message.Timestamp),
          _seen(message.SeenByRequestingUser) {}
    /// One of the player's own, so already seen.
    ChatMessage(std::string message, std::int64_t senderUserId, std::int64_t timestamp)
        : Message(std::move(message)), SenderUserId(senderUserId), Timestamp(timestamp) {}

    bool Seen() const { return _seen; }
    void MarkSeen() { _seen = true; }

    OptionalText Message;
    std::int64_t SenderUserId;
    std::int64_t Timestamp;

private:
    bool _seen = true;
};

struct StartNewChatParameter {
    std::vector<std::int64_t> Recipients;
    OptionalText FirstMessage;
    bool FirstMessageAsSystemMessage = false;
    bool TryFindExistingChatThread = false;
    /// Stays on this device.
    OptionalText Type;
};

/// One conversation. A thread started here is "predicted", without an id, until the server has answered.
/// It must be held by a `std::shared_ptr`: its open requests keep it alive.
class ChatThread : public std::enable_shared_from_this<ChatThread> {
public:
    using Cache = Ref<TessaroConnector::TessaroCache>;

    /// `cached` may be null.
    ChatThread(const ChatThreadStripped& entry, const std::shared_ptr<CacheableChatThread>& cached,
               Ref<ChatFernholdRequests> requests, Cache cache);
    ChatThread(const CacheableChatThread& cached, Ref<ChatFernholdRequests> requests, Cache cache);
    ChatThread(const StartNewChatParameter& parameter, Ref<ChatFernholdRequests> requests, Cache cache);

    /// The stored copy of a thread, or null.
    static std::shared_ptr<CacheableChatThread> FindCached(TessaroConnector::TessaroCache& cache, ChatThreadId id);

    const std::optional<ChatThreadId>& Id() const { return _id; }
    const OptionalText& Type() const { return _type; }
    const std::vector<std::int64_t>& Participants() const { return _participants; }
    /// Oldest first.
    const std::vector<ChatMessage>& Messages() const { return _messages; }
    /// The server's stamp; 0 until a full copy has been adopted.
    std::int64_t LastUpdated() const { return _lastUpdated; }
    /// Counts back from the newest message to the first one that was seen.
    int GetUnreadMessages() const;

    /// The message shows at once, until the next server copy replaces it. A predicted thread sends it when it has its
    /// id, and rejects it when its start fails.
    Promise<> SendMessage(const std::string& message) { return SendMessage(message, false); }
    Promise<> SendSystemMessage(const std::string& message) { return SendMessage(message, true); }
    /// Marks at once, also in the cache, whatever the server answers. Does nothing while predicted.
    Promise<> MarkAsRead();
    /// Does nothing while predicted.
    Promise<> Refresh();

    /// Adopts a full server copy.
    void Update(const CacheableChatThread& cachedThread);
    /// Rejects the sends that wait for the id, and all later ones.
    void FailStart(const std::exception_ptr& reason);

    /// After every adoption, and after `MarkAsRead`.
    Event<ChatThread&> OnUpdate;

private:
    struct Outgoing {
        std::string Message;
        bool IsSystemMessage;
        Promise<> Result;
    };

    Promise<> SendMessage(const std::string& message, bool systemMessage);
    void Send(const Outgoing& outgoing);
    void AddProvisionalMessage(const std::string& message, bool systemMessage);
    Promise<> HandleRefresh(const AnswerPromise<CacheableChatThread>& answer);
    void MarkCachedCopyAsRead();

    std::optional<ChatThreadId> _id;
    OptionalText _type;
    std::vector<std::int64_t> _participants;
    std::vector<ChatMessage> _messages;
    std::int64_t _lastUpdated = 0;
    Ref<ChatFernholdRequests> _requests;
    Cache _tessaroCache;
    std::vector<Outgoing> _runWhenReady;
    std::exception_ptr _startFailure;
};

using ChatThreadPtr = std::shared_ptr<ChatThread>;

} // namespace Bramblewick::FernholdApi
