#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "backend/core/records/Wire.h"
#include "engine/core/Text.h"
#include "engine/data/Serialize.h"

namespace Bramblewick::FernholdApi::UserState {

/// Who may see and change a document. The client can write all but `PublicClientRead`.
enum class UserStateType {
    PrivateClientReadWrite,
    PrivateClientOnlyReadWrite,
    PublicClientRead,
    PublicClientReadWrite
};

inline EnumTable DescribeEnum(UserStateType) {
    return {"PrivateClientReadWrite", "PrivateClientOnlyReadWrite", "PublicClientRead", "PublicClientReadWrite"};
}

namespace UserStateTypeExtensions {

/// The type on the wire. Throws `std::out_of_range` for a value outside the enumeration.
std::string ToStringValue(UserStateType userStateType);

} // namespace UserStateTypeExtensions

/// What a document wants done after it has seen the server's copy.
enum class ServerAction { None, WriteLocalState };

/// Base of the record of every document.
struct UserStateData {
    static void Describe(Fields<UserStateData>&) {}
};

/// A document, as the user-state module sees it.
class IUserStatePersistedData {
public:
    virtual ~IUserStatePersistedData() = default;

    virtual bool HasNamespace() const = 0;
    virtual OptionalText GetNamespace() const = 0;
    virtual UserStateType Type() const = 0;
    /// Throws `DataError` for a text that is not the document's JSON.
    virtual ServerAction UpdateFromServerData(std::string_view dataStr) = 0;
    virtual void ClearMemoryAndFile() = 0;
    /// The JSON of the stored record, or of a new one.
    virtual std::string GetDataString() = 0;
};

/// A record that is kept both in a local file and on the server, under a type and an optional namespace.
template <std::derived_from<UserStateData> T>
class UserStatePersistedData : public FernholdPersistedData<T>, public IUserStatePersistedData {
public:
    static void Describe(Fields<UserStatePersistedData>& fields) {
        fields.template Inherit<PersistedData<>>()
            .Add("_type", &UserStatePersistedData::_type)
            .Add("_namespace", &UserStatePersistedData::_namespace);
    }

    bool HasNamespace() const override { return !Text::IsBlank(_namespace); }
    OptionalText GetNamespace() const override { return HasNamespace() ? OptionalText(_namespace) : std::nullopt; }
    UserStateType Type() const override { return _type; }

    ServerAction UpdateFromServerData(std::string_view dataStr) override {
        auto serverData = FromJson<std::shared_ptr<T>>(dataStr);
        return serverData ? UpdateFromServerData(std::move(serverData)) : ServerAction::None;
    }

    void ClearMemoryAndFile() override { FernholdPersistedData<T>::ClearMemoryAndFile(); }
    std::string GetDataString() override { return ToJson(*this->GetOrCreateNew()); }

    /// Adopts the server's copy, which is never null, or asks for the local one to be written over it.
    virtual ServerAction UpdateFromServerData(std::shared_ptr<T> serverData) = 0;

private:
    UserStateType _type = UserStateType::PrivateClientReadWrite;
    std::string _namespace;
};

} // namespace Bramblewick::FernholdApi::UserState
