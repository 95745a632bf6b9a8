/*
 * Turns each chat call into a request record and hands it to Send, which gives a promise for the
 * typed answer. The two reads also take over the cache keys of a copy that the caller holds, so
 * that the server can confirm it instead of sending it again. Nothing is stored here: passing an
 * answer through the cache is left to the caller.
 */
#include "backend/social/chat/ChatFernholdRequests.h"

namespace Bramblewick::FernholdApi {

AnswerPromise<CacheableChatThreadOverviewList>
ChatFernholdRequests::GetChatOverview(const std::shared_ptr<CacheableChatThreadOverviewList>& cached) {
    ChatRequests::RequestAllMyChatThreads request;
    // The keys have to be copied before Send, which takes the request by move.
    request.CopyCacheKeys(cached);
    return Send(std::move(request));
}

AnswerPromise<CacheableChatThread>
ChatFernholdRequests::GetChatThread(ChatThreadId chatThreadId, const std::shared_ptr<CacheableChatThread>& cached) {
    ChatRequests::RequestGetChatThread request{.ChatThreadId = chatThreadId.LongId};
    request.CopyCacheKeys(cached);
    return Send(std::move(request));
}

AnswerPromise<CacheableChatThread> ChatFernholdRequests::SendMessageToThread(ChatThreadId chatThreadId,
                                                                             std::string message, bool systemMessage) {
    return Send(ChatRequests::RequestSendMessageToThread{
        .ChatThreadId = chatThreadId.LongId, .Message = std::move(message), .SendAsSystemMessage = systemMessage});
}

Promise<> ChatFernholdRequests::MarkThreadAsRead(ChatThreadId chatThreadId) {
    // Drops the answer's value, so the caller learns only whether the call succeeded.
    return Send(ChatRequests::RequestMarkThreadAsRead{.ChatThreadId = chatThreadId.LongId}).WithoutValue();
}

AnswerPromise<CacheableChatThread> ChatFernholdRequests::StartNewChatThread(OptionalText message,
                                                                            bool sendAsSystemMessage,
                                                                            std::vector<std::int64_t> recipientList,
                                                                            bool tryFindExistingChatThread) {
    // Designated initializers must follow the record's field order, which is why this order
    // differs from that of the parameters. Naming the fields keeps the two flags from being
    // swapped.
    return Send(ChatRequests::RequestStartNewChatThread{.Message = std::move(message),
                                                        .RecipientList = std::move(recipientList),
                                                        .TryFindExistingChatThread = tryFindExistingChatThread,
                                                        .SendAsSystemMessage = sendAsSystemMessage});
}

} // namespace Bramblewick::FernholdApi
