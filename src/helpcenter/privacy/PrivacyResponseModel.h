/*
 * Joins a response and an error into one value that a receiver can question without null checks of
 * its own. The error is boiled down to its message, while the response is shared and read-only.
 * The status getters point into that response rather than copy from it.
 */
#pragma once

#include "helpcenter/privacy/PrivacyRecords.h"
#include "net/connector/records/Errors.h"

#include <functional>

namespace Bramblewick::JovCenterTool {

/// The outcome of one privacy request. A failed one has neither status.
class PrivacyResponseModel {
public:
    PrivacyResponseModel(std::shared_ptr<const TessaroConnector::PrivacyResponse> response,
                         const TessaroConnector::ErrorPtr& error)
        : _errorMessage(error ? error->Message() : ""), _privacyResponse(std::move(response)) {}

    // Judged by the message alone. A success may still carry no status, so ask for the status
    // separately.
    bool Success() const { return _errorMessage.empty(); }
    const std::string& ErrorMessage() const { return _errorMessage; }

    bool HasDataRemovalStatus() const { return _privacyResponse && _privacyResponse->HasDataRemovalStatus(); }
    bool HasDataDumpStatus() const { return _privacyResponse && _privacyResponse->HasDataDumpStatus(); }

    /// Null when there is none.
    const TessaroConnector::DataRemovalRequestStatus* DataRemovalStatus() const {
        return HasDataRemovalStatus() ? &*_privacyResponse->dataRemovalStatus : nullptr;
    }

    const TessaroConnector::DataDumpRequestStatus* DataDumpStatus() const {
        return HasDataDumpStatus() ? &*_privacyResponse->dataRequestStatus : nullptr;
    }

private:
    std::string _errorMessage;
    // Keeps the statuses alive. A receiver that wants to use their pointers after its call should
    // keep a copy of the model.
    std::shared_ptr<const TessaroConnector::PrivacyResponse> _privacyResponse;
};

using PrivacyReceiver = std::function<void(const PrivacyResponseModel&)>;

} // namespace Bramblewick::JovCenterTool
