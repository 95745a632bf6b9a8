/*
 * Rejects a promise with the given error, or with a DeserializationError made here when there is
 * none.
 */
#include "backend/core/facade/FernholdRequests.h"

namespace Bramblewick::FernholdApi {

void FernholdRequests::Reject(const PromiseBase& promise, const TessaroConnector::ErrorPtr& error) {
    using namespace TessaroConnector;
    // The exception's constructor reads the message through the pointer, so it must not get a null
    // one.
    promise.Reject(
        FernholdRequestException(error ? error
                                       : std::make_shared<ConnectorError>("The server's answer is null",
                                                                          ConnectorErrorReason::DeserializationError)));
}

} // namespace Bramblewick::FernholdApi
