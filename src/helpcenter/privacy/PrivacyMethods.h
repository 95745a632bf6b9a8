/*
 * Declares the calls behind the privacy options, which share one queue executor and report through
 * a `PrivacyReceiver`. The executor is only declared here, so the source file includes its header.
 */
#pragma once

#include "engine/core/Ref.h"
#include "helpcenter/privacy/PrivacyResponseModel.h"

namespace Bramblewick::TessaroConnector {
class QueueExecutor;
}

namespace Bramblewick::JovCenterTool {

/// Sends the five privacy requests. Each waits for a login, and needs a receiver.
class PrivacyMethods {
public:
    explicit PrivacyMethods(Ref<TessaroConnector::QueueExecutor> queueExecutor)
        : _queueExecutor(std::move(queueExecutor)) {}

    void RequestDataDump(const std::string& email, PrivacyReceiver receiver);
    // The email may be absent here, and the receiver comes first, unlike in `RequestDataDump`.
    void RequestDataRemoval(PrivacyReceiver receiver, const TessaroConnector::OptionalText& email);
    void CancelDataRemoval(PrivacyReceiver receiver);
    void GetPrivacyRequestStatus(PrivacyReceiver receiver);
    void AcceptTermsOfService(PrivacyReceiver receiver);

private:
    Ref<TessaroConnector::QueueExecutor> _queueExecutor;
};

} // namespace Bramblewick::JovCenterTool
