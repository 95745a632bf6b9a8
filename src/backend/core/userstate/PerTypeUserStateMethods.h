#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/user/UserRequests.h"
#include "backend/core/userstate/UserStatePersistedData.h"
#include "engine/core/Log.h"

namespace Bramblewick::FernholdApi {

/// A user-state type as its text on the wire.
class UserStateType {
public:
    static const UserStateType PrivateClientReadWriteType;
    static const UserStateType PrivateClientOnlyReadWriteType;
    static const UserStateType PublicClientReadType;
    static const UserStateType PublicClientReadWriteType;

    explicit UserStateType(std::string text) : _text(std::move(text)) {}

    const std::string& ToString() const { return _text; }
    bool operator==(const UserStateType&) const = default;

private:
    explicit UserStateType(UserState::UserStateType type)
        : _text(UserState::UserStateTypeExtensions::ToStringValue(type)) {}

    std::string _text;
};

enum class BeforeRequestWriteUserStateResult { Continue, Abort };

/// Base of a module with at most one document per user-state type, and no namespaces. After every login it reads each
/// document that is set, merges the server's copy into the local one, stores the result and writes it back.
///
/// It takes pairs of a record asset's class and its record's class: one pair for each of the four types, one for the
/// private and one for the public types, or one for all.
template <class... Pairs>
class UserStateMethods;

template <class TPrivateClientReadWritePersistedData, class TPrivateClientReadWriteData,
          class TPrivateClientOnlyReadWritePersistedData, class TPrivateClientOnlyReadWriteData,
          class TPublicClientReadPersistedData, class TPublicClientReadData, class TPublicClientReadWritePersistedData,
          class TPublicClientReadWriteData>
class UserStateMethods<TPrivateClientReadWritePersistedData, TPrivateClientReadWriteData,
                       TPrivateClientOnlyReadWritePersistedData, TPrivateClientOnlyReadWriteData,
                       TPublicClientReadPersistedData, TPublicClientReadData, TPublicClientReadWritePersistedData,
                       TPublicClientReadWriteData> : public FernholdMethods<UserRequests> {
    using Self = UserStateMethods;
    using Verdict = BeforeRequestWriteUserStateResult;
    using WritePromise = AnswerPromise<UserStateResponse>;

public:
    static constexpr std::string_view Tag = "UserState";

    static void Describe(Fields<Self>& fields) {
        fields.Add("_privateClientReadWriteTypeData", &Self::_privateClientReadWriteTypeData)
            .Add("_privateClientOnlyReadWriteTypeData", &Self::_privateClientOnlyReadWriteTypeData)
            .Add("_publicClientReadTypeData", &Self::_publicClientReadTypeData)
            .Add("_publicClientReadWriteTypeData", &Self::_publicClientReadWriteTypeData);
    }

    void OnLogin(const LoginResult&) override { RequestReadUserStates(true); }

    void OnLogout(bool clearPersistence) override {
        const std::array<PersistedData<>*, 4> documents{
            _privateClientReadWriteTypeData.get(), _privateClientOnlyReadWriteTypeData.get(),
            _publicClientReadTypeData.get(), _publicClientReadWriteTypeData.get()};
        for (PersistedData<>* document : documents) {
            if (document && clearPersistence) {
                document->ClearMemoryAndFile();
            }
        }
    }

    /// Failures are logged.
    void RequestReadUserStates(bool writeBackToServer) {
        Read(UserStateType::PrivateClientReadWriteType, _privateClientReadWriteTypeData.get(),
             &Self::MergePrivateClientReadWriteData, writeBackToServer);
        Read(UserStateType::PrivateClientOnlyReadWriteType, _privateClientOnlyReadWriteTypeData.get(),
             &Self::MergePrivateClientOnlyReadWriteData, writeBackToServer);
        Read(UserStateType::PublicClientReadType, _publicClientReadTypeData.get(), &Self::MergePublicClientReadData,
             false);
        Read(UserStateType::PublicClientReadWriteType, _publicClientReadWriteTypeData.get(),
             &Self::MergePublicClientReadWriteData, writeBackToServer);
    }

    /// Writes the stored document. Rejects for a type that is read-only or has no document, and when a hook aborts.
    WritePromise RequestWriteUserState(const UserStateType& type) {
        return WriteStoredOfType(type, SendFailure::Logged);
    }

    /// Writes this data without storing it.
    template <OneOf<TPrivateClientReadWriteData, TPublicClientReadWriteData> Data>
    WritePromise RequestWriteUserState(const UserStateType& type, const Data& data) {
        return Write(type, data);
    }

    /// A new `T` when there is no answer or no data.
    template <class T>
    static T GetServerData(const std::shared_ptr<UserStateResponse>& response) {
        return response && HasText(response->userStateData) ? FromJson<T>(*response->userStateData) : T();
    }

    /// Each may be null.
    const auto& PrivateClientReadWriteTypeData() const { return _privateClientReadWriteTypeData; }
    const auto& PrivateClientOnlyReadWriteTypeData() const { return _privateClientOnlyReadWriteTypeData; }
    const auto& PublicClientReadTypeData() const { return _publicClientReadTypeData; }
    const auto& PublicClientReadWriteTypeData() const { return _publicClientReadWriteTypeData; }

    Event<const UserStateType&, const std::shared_ptr<UserStateResponse>&> UserStateResponseReceived;
    /// For a subclass to raise.
    Event<> HasReadData;
    Event<> HasWrittenData;

protected:
    // These are named by type, because two types can share a record class.
    virtual Verdict BeforeRequestWritePrivateClientReadWriteState(TPrivateClientReadWriteData&) {
        return Verdict::Continue;
    }
    virtual Verdict BeforeRequestWritePrivateClientOnlyReadWriteState(TPrivateClientOnlyReadWriteData&) {
        return Verdict::Continue;
    }
    virtual Verdict BeforeRequestWritePublicClientReadWriteState(TPublicClientReadWriteData&) {
        return Verdict::Continue;
    }

    virtual TPrivateClientReadWriteData
    MergePrivateClientReadWriteData(const TPrivateClientReadWriteData& localData,
                                    const TPrivateClientReadWriteData& serverData) = 0;
    virtual TPrivateClientOnlyReadWriteData
    MergePrivateClientOnlyReadWriteData(const TPrivateClientOnlyReadWriteData& localData,
                                        const TPrivateClientOnlyReadWriteData& serverData) = 0;
    virtual TPublicClientReadWriteData MergePublicClientReadWriteData(const TPublicClientReadWriteData& localData,
                                                                      const TPublicClientReadWriteData& serverData) = 0;
    virtual TPublicClientReadData MergePublicClientReadData(const TPublicClientReadData& localData,
                                                            const TPublicClientReadData& serverData) = 0;

private:
    /// Whether a failed write is logged where it is sent, or left to the chain that asked for it.
    enum class SendFailure { Logged, Passed };

    template <class Data>
    static void SetDataLocally(PersistedData<Data>& document, Data data) {
        document.Set(std::make_shared<Data>(std::move(data)));
    }

    template <class Data>
    void Read(const UserStateType& type, PersistedData<Data>* document, Data (Self::*merge)(const Data&, const Data&),
              bool writeBack) {
        if (!document) {
            return;
        }
        const auto onAnswer = [=, this](const std::shared_ptr<UserStateResponse>& response) {
            UserStateResponseReceived.Raise(type, response);
            SetDataLocally(*document, (this->*merge)(*document->GetOrCreateNew(), GetServerData<Data>(response)));
            return writeBack ? WriteStoredOfType(type, SendFailure::Passed).WithoutValue() : Promise<>::Resolved();
        };
        Requests->ReadUserState(type.ToString()).Then(this, onAnswer).Catch([](const std::exception& failure) {
            Utils::LogError(Tag, Utils::FullText(failure));
        });
    }

    WritePromise WriteStoredOfType(const UserStateType& type, SendFailure failure) {
        if (type == UserStateType::PrivateClientReadWriteType) {
            return WriteStored(type, _privateClientReadWriteTypeData.get(),
                               &Self::BeforeRequestWritePrivateClientReadWriteState, failure);
        }
        if (type == UserStateType::PrivateClientOnlyReadWriteType) {
            return WriteStored(type, _privateClientOnlyReadWriteTypeData.get(),
                               &Self::BeforeRequestWritePrivateClientOnlyReadWriteState, failure);
        }
        if (type == UserStateType::PublicClientReadWriteType) {
            return WriteStored(type, _publicClientReadWriteTypeData.get(),
                               &Self::BeforeRequestWritePublicClientReadWriteState, failure);
        }
        return WritePromise::Rejected(std::runtime_error("UserStateType not supported for writing!"));
    }

    template <class Data>
    WritePromise WriteStored(const UserStateType& type, PersistedData<Data>* document, Verdict (Self::*before)(Data&),
                             SendFailure failure) {
        if (!document) {
            return WritePromise::Rejected(std::runtime_error("No document is set for " + type.ToString()));
        }
        const std::shared_ptr<Data> data = document->GetOrCreateNew();
        if ((this->*before)(*data) == Verdict::Abort) {
            return WritePromise::Rejected(std::runtime_error("Operation aborted."));
        }
        return Write(type, *data, failure);
    }

    template <class Data>
    WritePromise Write(const UserStateType& type, const Data& data, SendFailure failure = SendFailure::Logged) {
        const auto onWritten = [this](const std::shared_ptr<UserStateResponse>& response) {
            HasWrittenData.Raise();
            return response;
        };
        const WritePromise written = Requests->WriteUserState(type.ToString(), data).Then(this, onWritten);
        return failure == SendFailure::Logged
                   ? written.Catch([](const std::exception& error) { Log::Exception(error); })
                   : written;
    }

    std::shared_ptr<TPrivateClientReadWritePersistedData> _privateClientReadWriteTypeData;
    std::shared_ptr<TPrivateClientOnlyReadWritePersistedData> _privateClientOnlyReadWriteTypeData;
    std::shared_ptr<TPublicClientReadPersistedData> _publicClientReadTypeData;
    std::shared_ptr<TPublicClientReadWritePersistedData> _publicClientReadWriteTypeData;
};

/// Only the two read-write types can be merged in this form.
template <class TPrivatePersistedData, class TPrivateData, class TPublicPersistedData, class TPublicData>
class UserStateMethods<TPrivatePersistedData, TPrivateData, TPublicPersistedData, TPublicData>
    : public UserStateMethods<TPrivatePersistedData, TPrivateData, TPrivatePersistedData, TPrivateData,
                              TPublicPersistedData, TPublicData, TPublicPersistedData, TPublicData> {
protected:
    TPrivateData MergePrivateClientOnlyReadWriteData(const TPrivateData&, const TPrivateData&) override {
        throw std::logic_error("Merging the private client-only data is not implemented");
    }

    TPublicData MergePublicClientReadData(const TPublicData&, const TPublicData&) override {
        throw std::logic_error("Merging the public read-only data is not implemented");
    }
};

template <class TPersistedData, class TData>
class UserStateMethods<TPersistedData, TData> : public UserStateMethods<TPersistedData, TData, TPersistedData, TData,
                                                                        TPersistedData, TData, TPersistedData, TData> {
};

} // namespace Bramblewick::FernholdApi
