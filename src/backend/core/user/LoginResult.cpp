#include "backend/core/user/LoginResult.h"

namespace Bramblewick::FernholdApi {

std::string LoginResult::ToString() const {
    return fmt::format("[LoginResult] userId:{0} session:{1} type:{2}", UserId, "***",
                       Type == LoginType::Facebook ? "Facebook" : "Tessaro");
}

} // namespace Bramblewick::FernholdApi
