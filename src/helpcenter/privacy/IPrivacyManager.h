#pragma once

#include "helpcenter/privacy/PrivacyResponseModel.h"

namespace Bramblewick::JovCenterTool {

/// What a data removal needs of the server. The receivers are optional.
class IPrivacyManager {
public:
    /// Without an address, the player is not told when it is done.
    virtual void RequestDataRemoval(PrivacyReceiver receiver, const TessaroConnector::OptionalText& email) = 0;
    virtual void CancelDataRemoval(PrivacyReceiver receiver) = 0;

protected:
    ~IPrivacyManager() = default;
};

} // namespace Bramblewick::JovCenterTool
