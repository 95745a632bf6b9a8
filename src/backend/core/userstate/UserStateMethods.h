#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/user/UserRequests.h"
#include "backend/core/userstate/UserStatePersistedData.h"

namespace Bramblewick::FernholdApi::UserState {

/// Names one document of one user.
struct UserStateRequestData {
    std::int64_t RequestedUserId = 0;
    UserStateType Type{};
    OptionalText Namespace;

    bool HasNamespace() const { return Namespace && !Text::IsBlank(*Namespace); }
};

struct UserStateResponseData : UserStateRequestData {
    /// The document's JSON as the server holds it.
    OptionalText DataStr;

    /// Throws `DataError` when there is no data, or it is not JSON of that shape.
    template <class T>
    T GetData() const {
        return FromJson<T>(DataStr.value_or(""));
    }
};

using UserStatesPromise = Promise<std::vector<UserStateResponseData>>;
using Documents = std::vector<Ref<IUserStatePersistedData>>;

/// A batch that is empty, holds more than 8 documents or has a bad namespace throws `std::invalid_argument` before
/// anything is sent. A failed request is logged, and rejects.
class IUserStateModule {
public:
    virtual ~IUserStateModule() = default;

    /// The first document of exactly this class. Null, with a logged error, when there is none.
    template <class T>
    std::shared_ptr<T> GetPersistedData() const {
        return std::static_pointer_cast<T>(FindPersistedData(typeid(T)));
    }

    virtual UserStatesPromise RequestReadUserStatesBatched(const std::vector<UserStateRequestData>& requestData) = 0;
    /// A document that the client may not write is left out, with a logged error.
    virtual UserStatesPromise RequestWritePlayerUserStatesBatched(const Documents& documents) = 0;
    virtual UserStatesPromise RequestWriteAllPlayerUserStatesBatched() = 0;

protected:
    virtual std::shared_ptr<PersistedData<>> FindPersistedData(const std::type_info& type) const = 0;
};

/// After every login, shows each listed document the server's copy, and writes back those whose own copy wins.
class UserStateMethods : public FernholdMethods<UserRequests>, public IUserStateModule {
public:
    static constexpr std::string_view Tag = "UserState";

    static void Describe(Fields<UserStateMethods>& fields);

    void Init(const FernholdMethodsParams& parameters) override;
    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;

    UserStatesPromise RequestReadUserStatesBatched(const std::vector<UserStateRequestData>& requestData) override;
    UserStatesPromise RequestWritePlayerUserStatesBatched(const Documents& documents) override;
    UserStatesPromise RequestWriteAllPlayerUserStatesBatched() override;

protected:
    std::shared_ptr<PersistedData<>> FindPersistedData(const std::type_info& type) const override;

private:
    UserStatesPromise RequestReadAllPlayerUserStatesBatched();
    UserStatesPromise RequestWriteUserStatesBatched(std::int64_t userId, const Documents& documents);
    /// Gives the documents whose local copy has to be written back.
    Documents UpdateLocalData(const std::vector<UserStateResponseData>& serverCopies) const;
    Ref<IUserStatePersistedData> FindDocument(const UserStateRequestData& name) const;

    std::vector<std::shared_ptr<PersistedData<>>> _persistedDatas;
    Documents _userStatePersistedDatas;
};

namespace UserStatePersistedDataExtensions {

/// Writes the stored record through the facade's module; rejects when there is no such module.
UserStatesPromise WriteToServer(IUserStatePersistedData& document);

/// Changes and stores the record, then writes it to the server. The local change stays whatever becomes of that.
template <class T, class Change>
UserStatesPromise UpdateDataToServer(UserStatePersistedData<T>& document, Change&& change) {
    document.UpdateData(std::forward<Change>(change));
    return WriteToServer(document);
}

} // namespace UserStatePersistedDataExtensions
} // namespace Bramblewick::FernholdApi::UserState
