#include "net/connector/queue/Queue.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/connector/records/RawRequest.h"

namespace Bramblewick::TessaroConnector {
namespace {

constexpr double FirstWaitSeconds = 5;
constexpr double LongestWaitSeconds = 120;
/// Enough doublings to pass the longest wait.
constexpr int HighestWaitMultiplier = 5;

} // namespace

void Queue::QueueJob(TessaroConnector::QueueJob job, bool addFirstInQueue) {
    _jobQueue.insert(addFirstInQueue ? _jobQueue.begin() : _jobQueue.end(), std::move(job));
}

bool Queue::ContainsRequest(const RawRequest& request) const {
    return std::ranges::any_of(_jobQueue, [&](const auto& job) {
        return job.RawRequest().URI == request.URI && job.RawRequest().Json() == request.Json();
    });
}

bool Queue::Holds(const RawRequest& request) const {
    const auto carriesIt = [&](const auto& job) { return &job.RawRequest() == &request; };
    return (_currentJob && carriesIt(*_currentJob)) || std::ranges::any_of(_jobQueue, carriesIt);
}

void Queue::Update(const std::function<bool()>& isNetworkReachable) {
    if (_queueWait > 0) {
        _queueWait -= Time::Delta();
        return;
    }
    _queueWait = 0;

    if (!_currentJob) {
        if (!_jobQueue.empty() && isNetworkReachable()) {
            StartNextJob();
        }
    } else if (_currentJob->Done()) {
        Log::Guarded([this] { _currentJob->InvokeEndMethod(*this); });
        _currentJob.reset();
    }
}

double Queue::QueueWait() {
    _queueWait = std::min(FirstWaitSeconds * (1 << _queueWaitMultiplier), LongestWaitSeconds);
    _queueWaitMultiplier = std::min(_queueWaitMultiplier + 1, HighestWaitMultiplier);
    return _queueWait;
}

void Queue::StartNextJob() {
    _currentJob = std::move(_jobQueue.front());
    _jobQueue.pop_front();
    try {
        _currentJob->InvokeStartMethod();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        std::exchange(_currentJob, std::nullopt)->InvokeFailMethod(exception.what());
    }
}

} // namespace Bramblewick::TessaroConnector
