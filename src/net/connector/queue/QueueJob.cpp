#include "net/connector/queue/QueueJob.h"

#include "net/connector/records/RawRequest.h"

namespace Bramblewick::TessaroConnector {

QueueJob::QueueJob(std::shared_ptr<TessaroConnector::RawRequest> rawRequest, StartMethod startMethod,
                   FailMethod failMethod)
    : _rawRequest(std::move(rawRequest)), _startMethod(std::move(startMethod)), _failMethod(std::move(failMethod)) {}

const std::string& QueueJob::QueueId() const {
    return _rawRequest->QueueId;
}

void QueueJob::InvokeStartMethod() {
    if (!std::exchange(_invokedStartMethod, true)) {
        _startMethodReturn = _startMethod();
    }
}

void QueueJob::InvokeEndMethod(Queue& queue) {
    if (_startMethodReturn && !std::exchange(_invokedEndMethod, true)) {
        _startMethodReturn->EndMethod(queue);
    }
}

bool QueueJob::Done() const {
    return _startMethodReturn && _startMethodReturn->DoneMethod();
}

} // namespace Bramblewick::TessaroConnector
