#pragma once

#include "backend/core/device/Utils.h"
#include "backend/core/records/Wire.h"
#include "net/connector/queue/QueueExecutor.h"

namespace Bramblewick::FernholdApi {

/// Rejects the promise of a request that failed.
class FernholdRequestException : public std::runtime_error {
public:
    explicit FernholdRequestException(TessaroConnector::ErrorPtr error)
        : std::runtime_error(error->Message()), _error(std::move(error)) {}

    const TessaroConnector::ErrorPtr& Error() const { return _error; }

private:
    TessaroConnector::ErrorPtr _error;
};

/// The promise of a server's answer.
template <class T>
using AnswerPromise = Promise<std::shared_ptr<T>>;

/// Base of a module's request builder. A subclass inherits the constructor: `using FernholdRequests::FernholdRequests`.
class FernholdRequests : public Living {
public:
    FernholdRequests(TessaroConnector::QueueExecutor& queueExecutor, FernholdApi::Utils& utils)
        : QueueExecutor(&queueExecutor), Utils(&utils) {}

    const Ref<TessaroConnector::QueueExecutor> QueueExecutor;
    const Ref<FernholdApi::Utils> Utils;

protected:
    /// Queues the request. The promise resolves with its answer, never null, or rejects with a
    /// `FernholdRequestException`.
    template <TessaroConnector::RequestRecord R>
    AnswerPromise<typename R::Answer> Send(R request) const {
        const AnswerPromise<typename R::Answer> promise;
        QueueExecutor->QueueRequest(std::move(request), Settle(promise));
        return promise;
    }

    /// The receiver that `Send` uses, for a request that is queued in another way.
    template <class T>
    static TessaroConnector::RequestReceiver<T> Settle(AnswerPromise<T> promise) {
        return [promise](std::shared_ptr<T> answer, const TessaroConnector::ErrorPtr& error) {
            if (error) {
                promise.Reject(FernholdRequestException(error));
            } else {
                promise.Resolve(std::move(answer));
            }
        };
    }
};

} // namespace Bramblewick::FernholdApi
