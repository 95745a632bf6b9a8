#pragma once

#include <cstdint>
#include <string>

namespace Bramblewick::FernholdApi {

enum class LoginType { Tessaro, Facebook };

struct LoginResult {
    std::int64_t UserId = 0;
    std::string Session;
    LoginType Type = LoginType::Tessaro;

    static LoginResult Tessaro(std::int64_t userId, std::string session) {
        return {userId, std::move(session), LoginType::Tessaro};
    }

    /// With the session masked.
    std::string ToString() const;
};

} // namespace Bramblewick::FernholdApi
