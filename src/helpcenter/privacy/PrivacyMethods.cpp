/*
 * Turns each privacy call into a request record, queues it on the executor and gives the caller
 * one `PrivacyResponseModel` for the outcome. The methods return nothing, so success, failure and
 * any status reach the caller through the receiver alone.
 */
#include "helpcenter/privacy/PrivacyMethods.h"

#include "net/connector/queue/QueueExecutor.h"

namespace Bramblewick::JovCenterTool {

using namespace TessaroConnector;

namespace {

// Adapts a receiver of one model to the executor's pair of response and error. The receiver moves
// into the returned closure and must not be empty, as calling an empty `std::function` throws.
RequestReceiver<PrivacyResponse> AsModel(PrivacyReceiver receiver) {
    return [receiver = std::move(receiver)](std::shared_ptr<PrivacyResponse> response, const ErrorPtr& error) {
        receiver(PrivacyResponseModel(std::move(response), error));
    };
}

} // namespace

void PrivacyMethods::RequestDataDump(const std::string& email, PrivacyReceiver receiver) {
    _queueExecutor->QueueRequest(RequestDataDumpRequest{.email = email}, AsModel(std::move(receiver)));
}

void PrivacyMethods::RequestDataRemoval(PrivacyReceiver receiver, const OptionalText& email) {
    _queueExecutor->QueueRequest(RequestDataRemovalRequest{.email = email}, AsModel(std::move(receiver)));
}

void PrivacyMethods::CancelDataRemoval(PrivacyReceiver receiver) {
    _queueExecutor->QueueRequest(CancelDataRemovalRequest(), AsModel(std::move(receiver)));
}

void PrivacyMethods::GetPrivacyRequestStatus(PrivacyReceiver receiver) {
    _queueExecutor->QueueRequest(GetPrivacyRequestStatusRequest(), AsModel(std::move(receiver)));
}

void PrivacyMethods::AcceptTermsOfService(PrivacyReceiver receiver) {
    _queueExecutor->QueueRequest(AcceptTermsRequest(), AsModel(std::move(receiver)));
}

} // namespace Bramblewick::JovCenterTool
