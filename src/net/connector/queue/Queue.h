#pragma once

#include "net/connector/queue/QueueJob.h"

#include <list>

namespace Bramblewick::TessaroConnector {

/// A named line of jobs that runs one at a time.
class Queue {
public:
    explicit Queue(std::string queueId) : _queueId(std::move(queueId)) {}

    const std::string& QueueId() const { return _queueId; }
    /// The running job is not counted.
    int WaitingCount() const { return static_cast<int>(_jobQueue.size()); }
    bool IsIdle() const { return !_currentJob && _jobQueue.empty(); }

    void QueueJob(TessaroConnector::QueueJob job, bool addFirstInQueue);
    /// A waiting job has the same URI and the same JSON text.
    bool ContainsRequest(const RawRequest& request) const;
    /// This very object is waiting or running here.
    bool Holds(const RawRequest& request) const;

    /// Takes one step: counts the back-off down, starts the next job, or ends the running one.
    void Update(const std::function<bool()>& isNetworkReachable);

    /// Holds the whole queue back for 5, 10, 20... and at most 120 seconds of game time, and answers how long.
    double QueueWait();
    /// The next wait is the shortest again. One that is running is not cut short.
    void QueueWaitReset() { _queueWaitMultiplier = 0; }

private:
    void StartNextJob();

    std::optional<TessaroConnector::QueueJob> _currentJob;
    double _queueWait = 0;
    int _queueWaitMultiplier = 0;
    std::list<TessaroConnector::QueueJob> _jobQueue;
    std::string _queueId;
};

} // namespace Bramblewick::TessaroConnector
