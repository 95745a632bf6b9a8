#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Bramblewick::TessaroConnector {

class Queue;
class RawRequest;

/// One attempt at sending a request.
class QueueJob {
public:
    using EndQueueMethod = std::function<void(Queue&)>;

    struct QueueJobStartMethodReturn {
        std::function<bool()> DoneMethod;
        EndQueueMethod EndMethod;
    };

    using StartMethod = std::function<QueueJobStartMethodReturn()>;
    /// Runs in place of the end method when the start method threw, and gets the exception's message.
    using FailMethod = std::function<void(const std::string& cause)>;

    QueueJob(std::shared_ptr<TessaroConnector::RawRequest> rawRequest, StartMethod startMethod, FailMethod failMethod);

    const TessaroConnector::RawRequest& RawRequest() const { return *_rawRequest; }
    const std::string& QueueId() const;
    bool InvokedStartMethod() const { return _invokedStartMethod; }
    bool InvokedEndMethod() const { return _invokedEndMethod; }

    /// Start and end each run at most once.
    void InvokeStartMethod();
    void InvokeEndMethod(Queue& queue);
    void InvokeFailMethod(const std::string& cause) const { _failMethod(cause); }
    /// False before the start.
    bool Done() const;

private:
    std::shared_ptr<TessaroConnector::RawRequest> _rawRequest;
    StartMethod _startMethod;
    FailMethod _failMethod;
    std::optional<QueueJobStartMethodReturn> _startMethodReturn;
    bool _invokedStartMethod = false;
    bool _invokedEndMethod = false;
};

} // namespace Bramblewick::TessaroConnector
