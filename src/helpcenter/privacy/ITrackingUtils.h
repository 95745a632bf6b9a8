#pragma once

#include <functional>

namespace Bramblewick::JovCenterTool {

enum class AuthorizationStatus { Unknown, Authorized, Denied, NotDetermined, Restricted };

using AuthorizationEvent = std::function<void(AuthorizationStatus authorizationStatus)>;

/// The system's say on tracking the player across programs.
class ITrackingUtils {
public:
    virtual ~ITrackingUtils() = default;

    virtual void RequestTrackingPermission(AuthorizationEvent callback) = 0;
    virtual AuthorizationStatus GetStatus() const = 0;
};

/// For systems that have no such prompt: the answer is yes, at once.
class TrackingUtilsStub : public ITrackingUtils {
public:
    void RequestTrackingPermission(AuthorizationEvent callback) override {
        if (callback) {
            callback(AuthorizationStatus::Authorized);
        }
    }

    AuthorizationStatus GetStatus() const override { return AuthorizationStatus::Authorized; }
};

} // namespace Bramblewick::JovCenterTool
