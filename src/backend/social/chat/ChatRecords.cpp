/*
 * Binds the chat records and request bodies to their JSON keys. Each `Describe` chains key and
 * member pairs onto a `Fields` builder, and a type with a described base calls `Inherit` first, so
 * that the base's fields join its own. `SingleOrList` qualifies the list field added just before
 * it, so its place in the chain matters. The keys are the contract here: a member can be renamed
 * freely, a key can't.
 */
#include "backend/social/chat/ChatRecords.h"

namespace Bramblewick::FernholdApi {

void ChatThreadStripped::Describe(Fields<ChatThreadStripped>& fields) {
    fields.Add("chatThreadId", &ChatThreadStripped::ChatThreadId)
        .Add("threadMemberUserIds", &ChatThreadStripped::ThreadMemberUserIdsList)
        .SingleOrList()
        .Add("type", &ChatThreadStripped::Type)
        .Add("lastUpdated", &ChatThreadStripped::LastUpdated);
}

void CacheableChatThreadOverviewList::Describe(Fields<CacheableChatThreadOverviewList>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("chatThreadsStripped", &CacheableChatThreadOverviewList::ChatThreads)
        .SingleOrList();
}

void ChatThreadMessage::Describe(Fields<ChatThreadMessage>& fields) {
    fields.Add("message", &ChatThreadMessage::Message)
        .Add("senderUserId", &ChatThreadMessage::SenderUserId)
        .Add("timestamp", &ChatThreadMessage::Timestamp)
        .Add("seenByRequestingUser", &ChatThreadMessage::SeenByRequestingUser);
}

// The stamp's key is "lastUpdate" here but "lastUpdated" in an overview entry, and the member ids
// are "members" here but "threadMemberUserIds" there, so the two descriptions can't share their
// keys.
void CacheableChatThread::Describe(Fields<CacheableChatThread>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("chatThreadId", &CacheableChatThread::ChatThreadId)
        .Add("lastUpdate", &CacheableChatThread::LastUpdated)
        .Add("type", &CacheableChatThread::Type)
        .Add("members", &CacheableChatThread::MembersList)
        .SingleOrList()
        .Add("messages", &CacheableChatThread::MessagesList)
        .SingleOrList();
}

void ChatRequests::RequestGetChatThread::Describe(Fields<RequestGetChatThread>& fields) {
    fields.Inherit<CacheableEnvelope>().Add("chatThreadId", &RequestGetChatThread::ChatThreadId);
}

// Two keys differ from their members: "tryFindExistingThread" and "system". No thread type is
// sent.
void ChatRequests::RequestStartNewChatThread::Describe(Fields<RequestStartNewChatThread>& fields) {
    fields.Inherit<CacheableEnvelope>()
        .Add("message", &RequestStartNewChatThread::Message)
        .Add("recipientUserIds", &RequestStartNewChatThread::RecipientList)
        .Add("tryFindExistingThread", &RequestStartNewChatThread::TryFindExistingChatThread)
        .Add("system", &RequestStartNewChatThread::SendAsSystemMessage);
}

void ChatRequests::RequestSendMessageToThread::Describe(Fields<RequestSendMessageToThread>& fields) {
    fields.Inherit<CacheableEnvelope>()
        .Add("chatThreadId", &RequestSendMessageToThread::ChatThreadId)
        .Add("message", &RequestSendMessageToThread::Message)
        .Add("system", &RequestSendMessageToThread::SendAsSystemMessage);
}

// Inherits the plain `RequestEnvelope`, unlike the other requests here, because its answer is a
// bare `Response` and not a cacheable record.
void ChatRequests::RequestMarkThreadAsRead::Describe(Fields<RequestMarkThreadAsRead>& fields) {
    fields.Inherit<RequestEnvelope>().Add("chatThreadId", &RequestMarkThreadAsRead::ChatThreadId);
}

} // namespace Bramblewick::FernholdApi
