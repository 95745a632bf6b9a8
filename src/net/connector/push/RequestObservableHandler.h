#pragma once

#include "net/connector/cache/TessaroCache.h"
#include "net/connector/push/ObservableHandler.h"
#include "net/connector/queue/QueueExecutor.h"

namespace Bramblewick::TessaroConnector {

/// Turns each notification into a request of type `T`, which is retried once, and hands its answer `TR` on.
/// An answer that comes after the handler is gone is dropped.
template <class T, class TR = typename T::Answer>
class RequestObservableHandler : public ObservableHandler {
public:
    using RequestGenerator = std::function<T(const ObservablePath&)>;
    /// The answer is null when the request failed.
    using ResponseReceiver = std::function<void(const ObservablePath&, std::shared_ptr<TR>)>;

    RequestObservableHandler(QueueExecutor& queueExecutor, ClientPushHandler& clientPushHandler,
                             std::optional<ObservablePath> observablePathPrefix, RequestGenerator reqeuestGenerator,
                             ResponseReceiver responseReceiver,
                             std::optional<float> minimumNotifyintervalInSec = std::nullopt)
        : ObservableHandler(clientPushHandler, std::move(observablePathPrefix), minimumNotifyintervalInSec),
          _queueExecutor(&queueExecutor),
          _requestGeneratorDelegate(std::move(reqeuestGenerator)),
          _responseReceiverDelegate(std::move(responseReceiver)) {
        NotfiyListeners.Add(this, &RequestObservableHandler::SendRequest);
    }

protected:
    virtual T GenerateRequest(const RequestGenerator& generator, const ObservablePath& path) { return generator(path); }

    virtual void ReceiveResponse(const ResponseReceiver& receiver, const ObservablePath& path,
                                 std::shared_ptr<TR> response) {
        receiver(path, std::move(response));
    }

private:
    static constexpr int RetryLimit = 1;

    void SendRequest(const ObservablePath& path) {
        if (!_requestGeneratorDelegate) {
            return;
        }
        // The receiver is copied, because it may replace the handler while it runs.
        auto onAnswer = [self = Ref(this), receiver = _responseReceiverDelegate, path](std::shared_ptr<TR> response,
                                                                                       const ErrorPtr&) {
            if (self && receiver) {
                self->ReceiveResponse(receiver, path, std::move(response));
            }
        };
        _queueExecutor->QueueRequest(GenerateRequest(_requestGeneratorDelegate, path), std::move(onAnswer), true,
                                     RetryLimit);
    }

    Ref<QueueExecutor> _queueExecutor;
    RequestGenerator _requestGeneratorDelegate;
    ResponseReceiver _responseReceiverDelegate;
};

/// Sends the keys of the cached answer along, and hands on only fresh answers, after caching them.
template <class T, class TR = typename T::Answer>
class CachedRequestObservableHandler : public RequestObservableHandler<T, TR> {
    using Base = RequestObservableHandler<T, TR>;

public:
    using typename Base::RequestGenerator;
    using typename Base::ResponseReceiver;
    /// Gives the answer that is cached now, or null.
    using CacheRecivier = std::function<std::shared_ptr<TR>()>;

    CachedRequestObservableHandler(QueueExecutor& queueExecutor, TessaroCache& tessaroCache,
                                   ClientPushHandler& clientPushHandler,
                                   std::optional<ObservablePath> observablePathPrefix,
                                   RequestGenerator reqeuestGenerator, ResponseReceiver responseReceiver,
                                   CacheRecivier cacheRecivier,
                                   std::optional<float> minimumNotifyintervalInSec = std::nullopt)
        : Base(queueExecutor, clientPushHandler, std::move(observablePathPrefix), std::move(reqeuestGenerator),
               std::move(responseReceiver), minimumNotifyintervalInSec),
          _tessaroCache(&tessaroCache),
          _cacheRecivier(std::move(cacheRecivier)) {}

    CachedRequestObservableHandler& SetCacheRecivier(CacheRecivier cacheRecivier) {
        _cacheRecivier = std::move(cacheRecivier);
        return *this;
    }

    std::shared_ptr<TR> GetCachedEntry() const { return _cacheRecivier ? _cacheRecivier() : nullptr; }

protected:
    T GenerateRequest(const RequestGenerator& generator, const ObservablePath& path) override {
        T request = Base::GenerateRequest(generator, path);
        request.CopyCacheKeys(GetCachedEntry());
        return request;
    }

    void ReceiveResponse(const ResponseReceiver& receiver, const ObservablePath& path,
                         std::shared_ptr<TR> response) override {
        if (response && !response->IsCacheOk()) {
            Base::ReceiveResponse(receiver, path, _tessaroCache->DoCache(std::move(response)));
        }
    }

private:
    Ref<TessaroCache> _tessaroCache;
    CacheRecivier _cacheRecivier;
};

} // namespace Bramblewick::TessaroConnector
