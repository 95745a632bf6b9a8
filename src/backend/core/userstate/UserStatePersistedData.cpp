/*
 * Maps each document type to its fixed text on the wire; parsing an answer searches the same
 * texts, so changing one alters both directions.
 */
#include "backend/core/userstate/UserStatePersistedData.h"

namespace Bramblewick::FernholdApi::UserState {

std::string UserStateTypeExtensions::ToStringValue(UserStateType userStateType) {
    switch (userStateType) {
    case UserStateType::PrivateClientReadWrite:
        return "private_client_read_write_type";
    case UserStateType::PrivateClientOnlyReadWrite:
        return "private_client_only_read_write_type";
    case UserStateType::PublicClientRead:
        return "public_client_read_type";
    case UserStateType::PublicClientReadWrite:
        return "public_client_read_write_type";
    }
    // Reached only by a value cast from outside the enumeration, since all four enumerators return
    // above.
    throw std::out_of_range("type unsupported!");
}

} // namespace Bramblewick::FernholdApi::UserState
