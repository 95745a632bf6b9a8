/*
 * Keeps the listed local documents in step with their copies on the server. A login reads all of
 * them in one batch, matches each answer to a document by type and namespace, and shows that
 * document the server's JSON. Documents that answer with WriteLocalState go back to the server in
 * a second batch. Reads and writes asked for from outside share the same path: names become
 * checked wire elements, the request is sent, and ParseAnswer turns the answer into typed copies.
 * Init has to run before OnLogin, because it fills the list of documents that login, logout and
 * writing all of them work on.
 */
#include "backend/core/userstate/UserStateMethods.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/user/IUserMethods.h"

namespace Bramblewick::FernholdApi::UserState {
namespace {

using UserStateTypeExtensions::ToStringValue;

constexpr std::string_view Tag = UserStateMethods::Tag;

// Tries the wire text of each enumerator, so ToStringValue stays the one table for both
// directions. An absent or unknown text matches none of them and throws.
UserStateType ParseType(const OptionalText& wireType) {
    for (const UserStateType type : EnumValues<UserStateType>()) {
        if (wireType == ToStringValue(type)) {
            return type;
        }
    }
    throw std::out_of_range("type unsupported!");
}

// One element with an unknown type throws out of the loop, so the caller gets no copies at all
// from that answer, not a shortened list.
std::vector<UserStateResponseData> ParseAnswer(const std::shared_ptr<UserStateBatchResponse>& answer) {
    std::vector<UserStateResponseData> copies;
    for (const UserStateResponseElement& element : OrEmpty(answer->batchedResponse)) {
        copies.push_back({{element.requestedUserId, ParseType(element.userStateType), element.userStateNamespace},
                          element.userStateData});
    }
    return copies;
}

void LogFailure(const std::exception& failure) {
    Utils::LogError(Tag, Utils::FullText(failure));
}

// The namespace is taken through GetNamespace, which gives a blank one as absent. That matters for
// requests, where an empty text would fail the namespace check but an absent one passes.
UserStateRequestData NameOf(const IUserStatePersistedData& document, std::int64_t userId) {
    return {userId, document.Type(), document.GetNamespace()};
}

std::string WithNamespace(const std::string& typeText, const UserStateRequestData& name) {
    return name.HasNamespace() ? typeText + " with namespace: " + *name.Namespace : typeText;
}

// The JSON text "null" holds no record, so it counts as no data even with spaces around it: " null
// " gives false, "{}" gives true. The HasText test has to come first, because the second one
// dereferences the optional.
bool HasData(const UserStateResponseData& copy) {
    return HasText(copy.DataStr) && Text::Trim(*copy.DataStr) != "null";
}

/// True when the local copy has to be written back.
bool ShowServerCopy(IUserStatePersistedData& document, const std::string& json, const std::string& label) {
    // Failures are caught for each document, so one unreadable server copy does not stop
    // UpdateLocalData from handling the rest of the batch.
    try {
        const bool localWins = document.UpdateFromServerData(json) == ServerAction::WriteLocalState;
        Utils::Log(Tag,
                   (localWins ? "Updates made to local data for type: " : "No updates made to local data for type: ") +
                       label);
        return localWins;
    } catch (const std::exception& failure) {
        Utils::LogError(
            Tag, fmt::format("Could not use the server data for type: {0}. {1}", label, Utils::FullText(failure)));
        // After a failure the local copy is not written back, so the server keeps the data that
        // could not be read here.
        return false;
    }
}

} // namespace

void UserStateMethods::Describe(Fields<UserStateMethods>& fields) {
    fields.Add("_persistedDatas", &UserStateMethods::_persistedDatas);
}

void UserStateMethods::Init(const FernholdMethodsParams& parameters) {
    FernholdMethods::Init(parameters);
    // Starting from an empty list keeps a repeated Init from listing each document twice.
    _userStatePersistedDatas.clear();
    for (const auto& asset : _persistedDatas) {
        // The cast gives null for an empty pointer and for an asset that is not a user state
        // document, and both are passed over.
        if (auto* document = dynamic_cast<IUserStatePersistedData*>(asset.get())) {
            _userStatePersistedDatas.emplace_back(document);
        }
    }
}

void UserStateMethods::OnLogin(const LoginResult& loginResult) {
    FernholdMethods::OnLogin(loginResult);
    // Without this return the empty list would become an empty batch, which throws.
    if (_userStatePersistedDatas.empty()) {
        Utils::LogWarning(Tag, "No user state reads requested on login");
        return;
    }
    // The batch checks throw directly from the call, before there is a promise to carry the error.
    // Nine listed documents, for example, exceed the limit of 8: that is logged here and the login
    // carries on.
    try {
        RequestReadAllPlayerUserStatesBatched();
    } catch (const std::invalid_argument& badBatch) {
        LogFailure(badBatch);
    }
}

void UserStateMethods::OnLogout(bool clearPersistence) {
    FernholdMethods::OnLogout(clearPersistence);
    // Only the contents are cleared. The documents stay listed, so the next login reads them again
    // without another Init.
    if (clearPersistence) {
        for (const auto& document : _userStatePersistedDatas) {
            document->ClearMemoryAndFile();
        }
    }
}

// Each element is checked as it is added, so a bad namespace throws before the batch is sent. A
// caller that wants no namespace must leave it absent, since a blank text does not pass that
// check.
UserStatesPromise UserStateMethods::RequestReadUserStatesBatched(const std::vector<UserStateRequestData>& requestData) {
    std::vector<UserStateRequestElement> batch;
    for (const UserStateRequestData& name : requestData) {
        const std::string wireType = ToStringValue(name.Type);
        Utils::Log(Tag, "Will read type: " + WithNamespace(wireType, name));
        batch.emplace_back(name.RequestedUserId, wireType, name.Namespace);
    }
    return Requests->ReadUserStateBatched(std::move(batch)).Then(&ParseAnswer).Catch(&LogFailure);
}

UserStatesPromise UserStateMethods::RequestWritePlayerUserStatesBatched(const Documents& documents) {
    return RequestWriteUserStatesBatched(UserMethods->GetUserId(), documents);
}

UserStatesPromise UserStateMethods::RequestWriteAllPlayerUserStatesBatched() {
    return RequestWritePlayerUserStatesBatched(_userStatePersistedDatas);
}

std::shared_ptr<PersistedData<>> UserStateMethods::FindPersistedData(const std::type_info& type) const {
    for (const auto& asset : _persistedDatas) {
        const auto* document = dynamic_cast<const IUserStatePersistedData*>(asset.get());
        // Compares the object's own class, so an instance of a derived class is not a match. This
        // exactness is what lets GetPersistedData use a static cast on the result.
        if (document && typeid(*document) == type) {
            return asset;
        }
    }
    Utils::LogError(Tag, "PersistedData T not found!");
    return nullptr;
}

UserStatesPromise UserStateMethods::RequestReadAllPlayerUserStatesBatched() {
    std::vector<UserStateRequestData> names;
    for (const auto& document : _userStatePersistedDatas) {
        names.push_back(NameOf(*document, UserMethods->GetUserId()));
    }
    return RequestReadUserStatesBatched(names).Then(this, [this](const std::vector<UserStateResponseData>& copies) {
        const Documents newerHere = UpdateLocalData(copies);
        // An empty batch would throw, so when no local copy wins the promise resolves with an
        // empty list. Otherwise the result is the answer to the write, not the copies that were
        // read.
        return newerHere.empty() ? UserStatesPromise::Resolved({}) : RequestWritePlayerUserStatesBatched(newerHere);
    });
}

// Documents of type PublicClientRead are dropped one by one and the others still go out. If none
// is left, the batch is empty and throws std::invalid_argument.
UserStatesPromise UserStateMethods::RequestWriteUserStatesBatched(std::int64_t userId, const Documents& documents) {
    std::vector<UserStateRequestElement> batch;
    for (const auto& document : documents) {
        const UserStateRequestData name = NameOf(*document, userId);
        const std::string wireType = ToStringValue(name.Type);
        if (name.Type == UserStateType::PublicClientRead) {
            Utils::LogError(Tag, "Cannot write type: " + wireType);
            continue;
        }
        Utils::Log(Tag, "Will write type: " + WithNamespace(wireType, name));
        batch.emplace_back(userId, wireType, name.Namespace, document->GetDataString());
    }
    return Requests->WriteUserStateBatched(std::move(batch)).Then(&ParseAnswer).Catch(&LogFailure);
}

Documents UserStateMethods::UpdateLocalData(const std::vector<UserStateResponseData>& serverCopies) const {
    Documents toWriteBack;
    for (const UserStateResponseData& copy : serverCopies) {
        // The listed documents belong to the logged-in user, so a copy of another user's document
        // must not reach them, even when type and namespace match.
        if (copy.RequestedUserId != UserMethods->GetUserId()) {
            continue;
        }
        const std::string label = WithNamespace(EnumName(copy.Type), copy);
        Utils::Log(Tag, "Attempting to update local data for type: " + label);
        const Ref<IUserStatePersistedData> document = FindDocument(copy);
        if (!document) {
            Utils::LogError(Tag, "Didn't find local data for type: " + label);
        } else if (!HasData(copy)) {
            Utils::Log(Tag, fmt::format("No server data set for type: {0}. Will not update local data.", label));
        } else if (ShowServerCopy(*document, *copy.DataStr, label)) {
            toWriteBack.push_back(document);
        }
    }
    return toWriteBack;
}

Ref<IUserStatePersistedData> UserStateMethods::FindDocument(const UserStateRequestData& name) const {
    // A blank namespace in an answer is treated as absent, because GetNamespace never gives a
    // blank one. An answer with "" therefore still finds the document that has no namespace.
    const OptionalText wanted = name.HasNamespace() ? name.Namespace : std::nullopt;
    // The first match wins: of two documents with the same type and namespace, only the earlier
    // one is shown the server's copy.
    for (const auto& document : _userStatePersistedDatas) {
        if (document->Type() == name.Type && document->GetNamespace() == wanted) {
            return document;
        }
    }
    return nullptr;
}

// A missing facade or module comes back as a rejected promise, but the batch checks can still
// throw from the call itself: a PublicClientRead document leaves the batch empty.
UserStatesPromise UserStatePersistedDataExtensions::WriteToServer(IUserStatePersistedData& document) {
    const Ref<Fernhold> facade = Fernhold::Instance();
    const auto module = facade ? facade->Get<UserStateMethods>() : nullptr;
    if (!module) {
        return UserStatesPromise::Rejected(std::runtime_error("There is no user-state module to write through"));
    }
    return module->RequestWritePlayerUserStatesBatched({&document});
}

} // namespace Bramblewick::FernholdApi::UserState
