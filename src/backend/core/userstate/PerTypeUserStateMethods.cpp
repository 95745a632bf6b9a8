#include "backend/core/userstate/PerTypeUserStateMethods.h"

namespace Bramblewick::FernholdApi {

const UserStateType UserStateType::PrivateClientReadWriteType(UserState::UserStateType::PrivateClientReadWrite);
const UserStateType UserStateType::PrivateClientOnlyReadWriteType(UserState::UserStateType::PrivateClientOnlyReadWrite);
const UserStateType UserStateType::PublicClientReadType(UserState::UserStateType::PublicClientRead);
const UserStateType UserStateType::PublicClientReadWriteType(UserState::UserStateType::PublicClientReadWrite);

} // namespace Bramblewick::FernholdApi
