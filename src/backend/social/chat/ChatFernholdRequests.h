/*
 * Offers the server's chat calls as typed methods, with a separate type for thread IDs. Threads
 * and users are both numbered with 64-bit integers, and the wrapper keeps one from being passed as
 * the other by accident.
 */
#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "backend/social/chat/ChatRecords.h"

namespace Bramblewick::FernholdApi {

struct ChatThreadId {
    std::int64_t LongId = 0;

    static ChatThreadId Create(std::int64_t id) { return {id}; }

    // Depends on LongId alone, as the comparison does, so equal IDs have equal hashes.
    std::size_t Hash() const { return std::hash<std::int64_t>()(LongId); }
    // The defaulted operator also supplies equality, and orders IDs by number.
    auto operator<=>(const ChatThreadId&) const = default;
};

class ChatFernholdRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    /// Where a cached copy is given, the answer may be "CACHE_OK".
    AnswerPromise<CacheableChatThreadOverviewList>
    GetChatOverview(const std::shared_ptr<CacheableChatThreadOverviewList>& cached);
    AnswerPromise<CacheableChatThread> GetChatThread(ChatThreadId chatThreadId,
                                                     const std::shared_ptr<CacheableChatThread>& cached);
    AnswerPromise<CacheableChatThread> SendMessageToThread(ChatThreadId chatThreadId, std::string message,
                                                           bool systemMessage);
    Promise<> MarkThreadAsRead(ChatThreadId chatThreadId);
    AnswerPromise<CacheableChatThread> StartNewChatThread(OptionalText message, bool sendAsSystemMessage,
                                                          std::vector<std::int64_t> recipientList,
                                                          bool tryFindExistingChatThread);

    // Read from the queue executor on each call and not kept here, so it follows a change of user
    // there.
    std::int64_t GetUserId() const { return QueueExecutor->UserId; }
};

} // namespace Bramblewick::FernholdApi
