#include "backend/core/user/UserMethods.h"

#include "net/connector/Utils.h"

namespace Bramblewick::FernholdApi {
namespace {

FindOnlineUsersStatisticsRequest ToWireRequest(const OnlineUserStatisticsRequest& request) {
    std::vector<std::string> names;
    std::ranges::transform(request.StatisticNames, std::back_inserter(names), &StatisticName::ToString);
    return {std::move(names), EnumUtils::GetId(request.StatisticAggregationPeriod)};
}

StatisticEntryPtr ToEntry(const GetStatisticsEntry& statistic) {
    if (!statistic.name) {
        throw DataError("a statistic of an online user has no name");
    }
    StatisticEntryPtr entry = StatisticEntry::Create(WrapCast<int>(statistic.value));
    entry->Name = StatisticName::FromName(*statistic.name);
    if (auto metadata = TessaroConnector::Utils::ToDictionary(statistic.metadata)) {
        entry->Metadata = std::make_shared<StatisticMetadata>(std::move(*metadata));
    }
    return entry;
}

std::vector<UserWithStatEntries> ToRows(const std::shared_ptr<FindOnlineUsersResponse>& answer) {
    std::vector<UserWithStatEntries> rows;
    for (const UserWithStats& found : OrEmpty(answer->users)) {
        UserWithStatEntries& row = rows.emplace_back();
        row.User = found.user;
        std::ranges::transform(OrEmpty(found.statisticEntries), std::back_inserter(row.StatisticEntries), ToEntry);
    }
    return rows;
}

} // namespace

void UserMethods::Describe(Fields<UserMethods>& fields) {
    fields.Add("_corePlayerData", &UserMethods::_corePlayerData)
        .Add("_inventoryData", &UserMethods::_inventoryData)
        .Add("_facebookData", &UserMethods::_facebookData)
        .Add("_abTestData", &UserMethods::_abTestData)
        .Add("_segmentationData", &UserMethods::_segmentationData)
        .Add("_identificationMethod", &UserMethods::_identificationMethod)
        .Add("_includeUserStateLookup", &UserMethods::_includeUserStateLookup)
        .Add("_currencyIdsToLookup", &UserMethods::_currencyIdsToLookup)
        .AfterRead(&UserMethods::CheckRecords);
}

void UserMethods::CheckRecords() {
    if (!_corePlayerData || !_inventoryData || !_facebookData || !_abTestData || !_segmentationData) {
        throw DataError("the user module needs all five of its record assets");
    }
}

Promise<> UserMethods::OnWillLogout() {
    const Promise<> ready = FernholdMethods::OnWillLogout();
    return _corePlayerData->HasFirebaseToken() ? RequestUnregisterPushId(*GetFirebaseToken()) : ready;
}

void UserMethods::OnLogout(bool clearPersistence) {
    _hasIdentifiedAfterRefusal = false;
    if (clearPersistence) {
        _corePlayerData->ClearMemoryAndFile();
        _inventoryData->ClearMemoryAndFile();
        _facebookData->ClearMemoryAndFile();
        _abTestData->ClearMemoryAndFile();
        _segmentationData->ClearMemoryAndFile();
    }
    _onLoggedOut.Raise();
}

AnswerPromise<AccountTokenResponse> UserMethods::GenerateAccountToken() {
    return Requests->GenerateAccountToken();
}

AnswerPromise<SessionUser> UserMethods::ReadUserWithAccountToken(std::string accountToken) {
    return Requests->ReadUserWithAccountToken(std::move(accountToken));
}

AnswerPromise<Response> UserMethods::RecoverUserWithEmailAndAccountToken(std::string email) {
    return Requests->RecoverUserWithEmailAndAccountToken(std::move(email));
}

AnswerPromise<SessionUser> UserMethods::RequestRegisterPushId(const OptionalText& deviceToken,
                                                              const std::string& firebaseToken) {
    return Requests->RegisterPushId(deviceToken, firebaseToken)
        .Then(this, [this, deviceToken, firebaseToken](const std::shared_ptr<SessionUser>& user) {
            _corePlayerData->SetTokens(deviceToken, firebaseToken);
            return user;
        });
}

AnswerPromise<SessionUser> UserMethods::RequestRegisterPushId(const std::string& firebaseToken) {
    return RequestRegisterPushId(std::nullopt, firebaseToken)
        .Then(this, [this, firebaseToken](const std::shared_ptr<SessionUser>& user) {
            _corePlayerData->SetFirebaseToken(firebaseToken);
            return user;
        });
}

Promise<> UserMethods::RequestUnregisterPushId(const std::string& firebaseToken) {
    return Requests->UnregisterPushId(firebaseToken).Then(this, [this] { _corePlayerData->ClearFirebaseToken(); });
}

UserMethods::PlayerPromise UserMethods::RequestUpdateUser(UserParameters& parameters) {
    return StorePlayerFrom(Requests->UpdateUser(GetUserId(), parameters));
}

UserMethods::PlayerPromise UserMethods::RequestUpdateUsername(std::string username) {
    return Requests->UpdateUsername(std::move(username), GetUserId())
        .Then(this, [this](const std::shared_ptr<SessionUser>& user) {
            _corePlayerData->SetUsernames(*user);
            const auto player = _corePlayerData->GetOrCreateNew();
            _onUsernameUpdated.Raise(*player);
            return player;
        });
}

AnswerPromise<Response> UserMethods::ReportUserRequest(std::string description, std::int64_t reportedUserId,
                                                       ReportContext context) {
    return Requests->ReportUser(std::move(description), reportedUserId, {std::move(context)});
}

AnswerPromise<Response> UserMethods::BlockUserRequest(std::int64_t userId) {
    return StoreSessionUser(Requests->BlockUser(userId));
}

AnswerPromise<Response> UserMethods::UnblockUserRequest(std::int64_t userId) {
    return StoreSessionUser(Requests->UnblockUser(userId));
}

AnswerPromise<UserList> UserMethods::RequestReadUsers(std::vector<std::string> userIds) {
    return Requests->ReadUsers(std::move(userIds));
}

AnswerPromise<UserList> UserMethods::RequestReadUsersByFacebookIds(std::vector<std::string> facebookIds) {
    return Requests->ReadUsersByFacebookIds(std::move(facebookIds));
}

void UserMethods::RequestUpdatePlayerApplicationActivity(int activityId, bool sendRequest) {
    Requests->UpdateApplicationActivity(activityId, sendRequest);
}

void UserMethods::RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity, bool sendRequest) {
    Requests->UpdateApplicationActivity(activity, sendRequest);
}

void UserMethods::RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity,
                                                         std::string bucketNamespace, std::int64_t referenceValue,
                                                         bool sendRequest) {
    Requests->UpdateApplicationActivity(activity, std::move(bucketNamespace), referenceValue, sendRequest);
}

Promise<std::vector<UserWithStatEntries>>
UserMethods::RequestFindUsersOnline(std::string onlineNamespace, std::int64_t referenceValue,
                                    const std::vector<OnlineUserStatisticsRequest>& statisticsRequests,
                                    int desiredNumberOfUsers) {
    std::vector<FindOnlineUsersStatisticsRequest> wanted;
    std::ranges::transform(statisticsRequests, std::back_inserter(wanted), ToWireRequest);
    return Requests
        ->FindOnlineUsers(std::move(onlineNamespace), referenceValue, std::move(wanted), desiredNumberOfUsers)
        .Then(&ToRows);
}

AnswerPromise<RankingResponse> UserMethods::RequestUserRanking(const RankingOwner& owner,
                                                               const RankingTemplateName& templateName,
                                                               OptionalText rankingNamespace) {
    return Requests->ReadUserRanking(owner, templateName, std::move(rankingNamespace));
}

void UserMethods::UpdateLocalPlayerData(const SessionUser& sessionUser) {
    _corePlayerData->Set(sessionUser);
    if (sessionUser.inventory) {
        _inventoryData->Set(*sessionUser.inventory);
    }
    if (sessionUser.abTests) {
        _abTestData->Set(*sessionUser.abTests);
    }
    if (sessionUser.tessaroTags) {
        _segmentationData->Set(*sessionUser.tessaroTags);
    }
    _facebookData->Set(sessionUser);
}

UserMethods::PlayerPromise UserMethods::StorePlayerFrom(const AnswerPromise<SessionUser>& request) {
    return request.Then(this, [this](const std::shared_ptr<SessionUser>& user) {
        UpdateLocalPlayerData(*user);
        return _corePlayerData->GetOrCreateNew();
    });
}

AnswerPromise<Response> UserMethods::StoreSessionUser(const AnswerPromise<Response>& request) {
    return request.Then(this, [this](const std::shared_ptr<Response>& answer) {
        UpdateLocalPlayerData(dynamic_cast<const SessionUser&>(*answer));
        return answer;
    });
}

} // namespace Bramblewick::FernholdApi
