#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/social/chat/ChatThread.h"
#include "engine/core/OrderedMap.h"
#include "net/connector/push/ObservableHandler.h"

namespace Bramblewick::FernholdApi {

/// Keeps the player's chat threads current. It polls their overview, at once on a push under "chats", and fetches a
/// thread only when its cached copy is older than the overview says.
class ChatMethods : public FernholdMethods<ChatFernholdRequests> {
public:
    static void Describe(Fields<ChatMethods>& fields);

    /// Starts afresh from the cache; threads handed out earlier are no longer kept current.
    void OnLogin(const LoginResult& loginResult) override;
    void Update() override;

    /// Before the first login there is nothing to pause or resume. Pushes pass while paused.
    bool IsAutomaticRefreshEnabled() const;
    void PauseAutomaticRefresh();
    void ResumeAutomaticRefresh();

    /// Settles with the overview, not with the thread refreshes that it starts.
    Promise<> RefreshAll();
    /// Resolved at once for a known thread.
    Promise<ChatThreadPtr> GetChatThread(ChatThreadId chatThreadId);
    /// The known threads, then the predicted ones.
    std::vector<ChatThreadPtr> GetAllChatThreads() const;
    std::vector<ChatThreadPtr> GetChatThreadsWithUser(std::int64_t userId) const;
    /// In all threads, or in those of one type.
    int GetUnreadMessages(const OptionalText& type = std::nullopt) const;
    /// Gives the predicted thread at once. If the start fails, that is logged and the thread stays predicted.
    ChatThreadPtr StartNewChatThread(const StartNewChatParameter& startNewChatParameter);

    /// The last thread refresh that an overview started has settled. An overview that starts none raises nothing.
    Event<> OnOverviewRefresh;
    Event<const ChatThreadPtr&> OnNewChatThreadCreated;

private:
    using Overview = CacheableChatThreadOverviewList;
    using IdSet = std::set<ChatThreadId>;

    std::shared_ptr<Overview> CachedOverview() const;
    void ObserveOverview();
    void HandleNewOverview(const std::shared_ptr<Overview>& answer);
    void HandleOverviewEntry(const ChatThreadStripped& entry, const std::shared_ptr<IdSet>& refreshing);
    void ForgetThreadsOutside(const IdSet& listed);
    ChatThreadPtr HandleGet(const CacheableChatThread& copy);
    ChatThreadPtr FindThread(ChatThreadId id) const;
    void AddThread(const ChatThreadPtr& thread);

    OrderedMap<ChatThreadId, ChatThreadPtr> _chatThreads;
    std::vector<ChatThreadPtr> _predictedChatThreads;
    std::unique_ptr<TessaroConnector::ObservableHandler> _cachedRequestObservableHandler;
    bool refreshAtLogin = false;
    /// In seconds.
    float automaticRefreshInterval = 60;
};

} // namespace Bramblewick::FernholdApi
