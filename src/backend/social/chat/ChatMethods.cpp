/*
 * Holds the chat threads of the logged-in user and updates them as answers arrive. Overviews come
 * from the cache at login, from RefreshAll and from the observing handler, and all end in
 * HandleNewOverview, which adds new threads, refreshes outdated ones and drops those no longer
 * listed. Threads started here wait in a list of predicted threads until the server's answer moves
 * them into the map by ID. OnLogin creates the handler that Update and the pause and resume calls
 * work on; before that they do nothing.
 */
#include "backend/social/chat/ChatMethods.h"

#include "engine/core/Log.h"
#include "net/connector/push/RequestObservableHandler.h"

namespace Bramblewick::FernholdApi {

void ChatMethods::Describe(Fields<ChatMethods>& fields) {
    fields.Add("refreshAtLogin", &ChatMethods::refreshAtLogin)
        .Add("automaticRefreshInterval", &ChatMethods::automaticRefreshInterval);
}

void ChatMethods::OnLogin(const LoginResult&) {
    // Threads of an earlier login must not show up in this one.
    _chatThreads.clear();
    _predictedChatThreads.clear();
    // The cached overview fills the list at once, before the server has answered.
    if (const std::shared_ptr<Overview> cached = CachedOverview()) {
        HandleNewOverview(cached);
    }
    if (refreshAtLogin) {
        RefreshAll();
    }
    ObserveOverview();
}

void ChatMethods::Update() {
    if (_cachedRequestObservableHandler) {
        _cachedRequestObservableHandler->Update();
    }
}

bool ChatMethods::IsAutomaticRefreshEnabled() const {
    return _cachedRequestObservableHandler && !_cachedRequestObservableHandler->IsPaused();
}

void ChatMethods::PauseAutomaticRefresh() {
    if (_cachedRequestObservableHandler) {
        _cachedRequestObservableHandler->Pause();
    }
}

void ChatMethods::ResumeAutomaticRefresh() {
    if (_cachedRequestObservableHandler) {
        _cachedRequestObservableHandler->Unpause();
    }
}

Promise<> ChatMethods::RefreshAll() {
    // The raw answer is passed on, because HandleNewOverview runs it through the cache itself. It
    // may be a mere confirmation of the cached copy sent along.
    return Requests->GetChatOverview(CachedOverview()).Then(this, [this](const auto& answer) {
        HandleNewOverview(answer);
    });
}

Promise<ChatThreadPtr> ChatMethods::GetChatThread(ChatThreadId chatThreadId) {
    // A known thread is returned as it stands, without asking the server for newer messages.
    if (ChatThreadPtr known = FindThread(chatThreadId)) {
        return Promise<ChatThreadPtr>::Resolved(std::move(known));
    }
    // CacheOrRecall never gives null, which makes the dereference valid: a confirmation without a
    // stored copy throws instead.
    return Requests->GetChatThread(chatThreadId, ChatThread::FindCached(*TessaroCache, chatThreadId))
        .Then(this, [this](const auto& answer) { return HandleGet(*CacheOrRecall(*TessaroCache, answer)); });
}

std::vector<ChatThreadPtr> ChatMethods::GetAllChatThreads() const {
    std::vector<ChatThreadPtr> threads;
    for (const auto& [id, thread] : _chatThreads) {
        threads.push_back(thread);
    }
    // Predicted threads are not in the map, which is keyed by ID, so they are added separately,
    // after the others.
    threads.insert(threads.end(), _predictedChatThreads.begin(), _predictedChatThreads.end());
    return threads;
}

std::vector<ChatThreadPtr> ChatMethods::GetChatThreadsWithUser(std::int64_t userId) const {
    std::vector<ChatThreadPtr> threads = GetAllChatThreads();
    std::erase_if(threads, [&](const auto& thread) { return std::ranges::count(thread->Participants(), userId) == 0; });
    return threads;
}

// Without a type the count covers all threads, predicted ones included.
int ChatMethods::GetUnreadMessages(const OptionalText& type) const {
    int unread = 0;
    for (const ChatThreadPtr& thread : GetAllChatThreads()) {
        if (!type || thread->Type() == type) {
            unread += thread->GetUnreadMessages();
        }
    }
    return unread;
}

ChatThreadPtr ChatMethods::StartNewChatThread(const StartNewChatParameter& startNewChatParameter) {
    const auto thread = std::make_shared<ChatThread>(startNewChatParameter, Requests, TessaroCache);
    const auto onStarted = [this, thread](const std::shared_ptr<CacheableChatThread>& answer) {
        std::erase(_predictedChatThreads, thread);
        // The ID is read after Update, since it comes from the server's answer. The map is set
        // directly and not through AddThread, because this thread was already announced when it
        // was started. An entry with the same ID is replaced by this object.
        thread->Update(*answer);
        _chatThreads[*thread->Id()] = thread;
    };
    // The failed thread stays in the predicted list with its error until the next login clears
    // that list.
    const auto onFailed = [thread](const std::exception_ptr& error) {
        Log::Error(MessageOf(error));
        thread->FailStart(error);
    };
    Requests
        ->StartNewChatThread(startNewChatParameter.FirstMessage, startNewChatParameter.FirstMessageAsSystemMessage,
                             startNewChatParameter.Recipients, startNewChatParameter.TryFindExistingChatThread)
        .Then(this, onStarted)
        .Catch(onFailed);
    // The thread is listed and announced without waiting for the server, so that listeners can
    // show it right away.
    _predictedChatThreads.push_back(thread);
    OnNewChatThreadCreated.Raise(thread);
    return thread;
}

std::shared_ptr<ChatMethods::Overview> ChatMethods::CachedOverview() const {
    return TessaroCache->GetCacheEntry<Overview>(Overview::GetCachedIdentifier());
}

void ChatMethods::ObserveOverview() {
    using Poll = ChatRequests::RequestAllMyChatThreads;
    // Each login puts a new handler in place of the previous one, which is destroyed by the
    // assignment.
    _cachedRequestObservableHandler = std::make_unique<TessaroConnector::CachedRequestObservableHandler<Poll>>(
        *QueueExecutor, *TessaroCache, *ClientPushHandler, ChatThreadObservablePath(),
        [](const auto&) { return Poll(); }, [this](const auto&, const auto& answer) { HandleNewOverview(answer); },
        [this] { return CachedOverview(); }, automaticRefreshInterval);
}

void ChatMethods::HandleNewOverview(const std::shared_ptr<Overview>& answer) {
    // For a mere confirmation the cache gives the stored overview, or null if there is none. With
    // no list to go by, all threads in the map are dropped, while predicted ones stay.
    const std::shared_ptr<Overview> overview = TessaroCache->DoCache(answer);
    if (!overview || !overview->ChatThreads) {
        _chatThreads.clear();
        return;
    }
    IdSet seen;
    // Shared by the callbacks of all entries, which can outlive this call; it holds the threads
    // whose refresh is still running.
    const auto refreshing = std::make_shared<IdSet>();
    for (const ChatThreadStripped& entry : *overview->ChatThreads) {
        HandleOverviewEntry(entry, refreshing);
        seen.insert(ChatThreadId::Create(entry.ChatThreadId));
    }
    ForgetThreadsOutside(seen);
}

void ChatMethods::HandleOverviewEntry(const ChatThreadStripped& entry, const std::shared_ptr<IdSet>& refreshing) {
    const ChatThreadId id = ChatThreadId::Create(entry.ChatThreadId);
    const std::shared_ptr<CacheableChatThread> cached = ChatThread::FindCached(*TessaroCache, id);
    ChatThreadPtr thread = FindThread(id);
    if (!thread) {
        thread = std::make_shared<ChatThread>(entry, cached, Requests, TessaroCache);
        AddThread(thread);
    }
    // A cached copy at least as new as the entry needs no request: with 120 in the entry, a cached
    // 120 returns here and a cached 100 leads to a refresh. If every entry returns here,
    // OnOverviewRefresh is not raised.
    if (cached && cached->LastUpdated >= entry.LastUpdated) {
        return;
    }
    refreshing->insert(id);
    // Finally runs after a failure too, so one failed refresh cannot hold back the event. It is
    // raised when the last running refresh has left the set.
    thread->Refresh().Finally(this, [this, id, refreshing] {
        refreshing->erase(id);
        if (refreshing->empty()) {
            OnOverviewRefresh.Raise();
        }
    });
}

void ChatMethods::ForgetThreadsOutside(const IdSet& listed) {
    for (auto known = _chatThreads.begin(); known != _chatThreads.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        known = listed.contains(known->first) ? std::next(known) : _chatThreads.erase(known);
    }
}

// A known thread is updated in place, so pointers handed out earlier see the new data. This also
// covers two requests for the same unknown thread: the second answer finds the object made by the
// first.
ChatThreadPtr ChatMethods::HandleGet(const CacheableChatThread& copy) {
    ChatThreadPtr thread = FindThread(ChatThreadId::Create(copy.ChatThreadId));
    if (thread) {
        thread->Update(copy);
    } else {
        thread = std::make_shared<ChatThread>(copy, Requests, TessaroCache);
        AddThread(thread);
    }
    return thread;
}

ChatThreadPtr ChatMethods::FindThread(ChatThreadId id) const {
    return _chatThreads.contains(id) ? _chatThreads.at(id) : nullptr;
}

// The thread must already have an ID. It is stored before the event is raised, so a listener can
// find it in the list.
void ChatMethods::AddThread(const ChatThreadPtr& thread) {
    _chatThreads[*thread->Id()] = thread;
    OnNewChatThreadCreated.Raise(thread);
}

} // namespace Bramblewick::FernholdApi
