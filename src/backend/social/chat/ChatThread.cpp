/*
 * Keeps one conversation in step with the server while showing local changes at once. Answers to
 * refreshes and sends both run through `HandleRefresh` into `Update`, which replaces the messages
 * and raises `OnUpdate`. While a thread has no id, its sends wait in `_runWhenReady`; the first
 * `Update` releases them in order, and `FailStart` rejects them instead.
 */
#include "backend/social/chat/ChatThread.h"

#include "net/connector/Utils.h"

namespace Bramblewick::FernholdApi {

// The entry alone gives a usable thread with no messages and a stamp of 0. A cached copy then
// overrides the participants, but not the type.
ChatThread::ChatThread(const ChatThreadStripped& entry, const std::shared_ptr<CacheableChatThread>& cached,
                       Ref<ChatFernholdRequests> requests, Cache cache)
    : _id(ChatThreadId::Create(entry.ChatThreadId)),
      _type(entry.Type),
      _participants(OrEmpty(entry.ThreadMemberUserIdsList)),
      _requests(std::move(requests)),
      _tessaroCache(std::move(cache)) {
    if (cached) {
        Update(*cached);
    }
}

ChatThread::ChatThread(const CacheableChatThread& cached, Ref<ChatFernholdRequests> requests, Cache cache)
    : _id(ChatThreadId::Create(cached.ChatThreadId)),
      _type(cached.Type),
      _requests(std::move(requests)),
      _tessaroCache(std::move(cache)) {
    Update(cached);
}

ChatThread::ChatThread(const StartNewChatParameter& parameter, Ref<ChatFernholdRequests> requests, Cache cache)
    : _type(parameter.Type),
      _participants(parameter.Recipients),
      _requests(std::move(requests)),
      _tessaroCache(std::move(cache)) {
    // The first message is only shown, not queued in `_runWhenReady`, so `Update` won't send it.
    if (parameter.FirstMessage) {
        AddProvisionalMessage(*parameter.FirstMessage, parameter.FirstMessageAsSystemMessage);
    }
}

std::shared_ptr<CacheableChatThread> ChatThread::FindCached(TessaroConnector::TessaroCache& cache, ChatThreadId id) {
    return cache.GetCacheEntry<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(id.LongId));
}

// The distance from the newest message back to the newest seen one. For seen, unseen, seen,
// unseen, unseen it is 2: the older unseen message doesn't count. With none seen it is the full
// count, and with no messages 0.
int ChatThread::GetUnreadMessages() const {
    const auto newestSeen = std::find_if(_messages.rbegin(), _messages.rend(), std::mem_fn(&ChatMessage::Seen));
    return static_cast<int>(newestSeen - _messages.rbegin());
}

Promise<> ChatThread::MarkAsRead() {
    if (!_id) {
        return Promise<>::Resolved();
    }
    std::ranges::for_each(_messages, &ChatMessage::MarkSeen);
    // Without this, a thread rebuilt from the stored copy would count as unread again. It precedes
    // the event, so handlers find both places marked.
    MarkCachedCopyAsRead();
    OnUpdate.Raise(*this);
    return _requests->MarkThreadAsRead(*_id);
}

Promise<> ChatThread::Refresh() {
    if (!_id) {
        return Promise<>::Resolved();
    }
    return HandleRefresh(_requests->GetChatThread(*_id, FindCached(*_tessaroCache, *_id)));
}

void ChatThread::Update(const CacheableChatThread& cachedThread) {
    const std::vector<ChatThreadMessage>& messages = OrEmpty(cachedThread.MessagesList);
    _participants = OrEmpty(cachedThread.MembersList);
    // Drops provisional messages too; those the server has accepted return as part of its copies.
    _messages = std::vector<ChatMessage>(messages.begin(), messages.end());
    if (!_id) {
        // The id must be set before the loop, because `Send` dereferences it. `std::exchange`
        // empties the queue first, so each message is sent once and the loop runs over a list that
        // nobody else can change.
        _id = ChatThreadId::Create(cachedThread.ChatThreadId);
        for (const Outgoing& outgoing : std::exchange(_runWhenReady, {})) {
            Send(outgoing);
        }
    }
    _lastUpdated = cachedThread.LastUpdated;
    OnUpdate.Raise(*this);
}

void ChatThread::FailStart(const std::exception_ptr& reason) {
    // Stored before the rejections, so that a handler that sends again is rejected at once and
    // doesn't join a queue that has already been emptied.
    _startFailure = reason;
    for (const Outgoing& outgoing : std::exchange(_runWhenReady, {})) {
        outgoing.Result.Reject(reason);
    }
}

Promise<> ChatThread::SendMessage(const std::string& message, bool systemMessage) {
    // Copies of a `Promise` share one outcome: the caller gets one copy, while the queue or `Send`
    // settles another.
    const Outgoing outgoing{message, systemMessage};
    if (_id) {
        Send(outgoing);
    } else if (_startFailure) {
        outgoing.Result.Reject(_startFailure);
    } else {
        _runWhenReady.push_back(outgoing);
    }
    AddProvisionalMessage(message, systemMessage);
    return outgoing.Result;
}

void ChatThread::Send(const Outgoing& outgoing) {
    // Copied out because `outgoing` may belong to the temporary list in `Update`, which is gone
    // before the answer arrives. The result resolves only after the answer has been adopted.
    const Promise<> result = outgoing.Result;
    HandleRefresh(_requests->SendMessageToThread(*_id, outgoing.Message, outgoing.IsSystemMessage))
        .Done([result] { result.Resolve(); }, [result](const std::exception_ptr& error) { result.Reject(error); });
}

void ChatThread::AddProvisionalMessage(const std::string& message, bool systemMessage) {
    const std::int64_t sender = systemMessage ? ChatMessage::SystemSender : _requests->GetUserId();
    _messages.emplace_back(message, sender, TessaroConnector::Utils::GetEpochTimestamp());
}

Promise<> ChatThread::HandleRefresh(const AnswerPromise<CacheableChatThread>& answer) {
    // Capturing `self` keeps the thread alive until the answer comes. `shared_from_this` throws if
    // no `std::shared_ptr` owns the thread, so this can't be reached from a constructor.
    return answer.Then([self = shared_from_this()](const std::shared_ptr<CacheableChatThread>& copy) {
        self->Update(*CacheOrRecall(*self->_tessaroCache, copy));
    });
}

void ChatThread::MarkCachedCopyAsRead() {
    const std::shared_ptr<CacheableChatThread> cached = FindCached(*_tessaroCache, *_id);
    if (!cached || !cached->MessagesList) {
        return;
    }
    for (ChatThreadMessage& message : *cached->MessagesList) {
        message.SeenByRequestingUser = true;
    }
    // Stores the edited record again with its `LastUpdated` unchanged, so marking doesn't make the
    // copy look newer than it is.
    _tessaroCache->DoCache(cached);
}

} // namespace Bramblewick::FernholdApi
