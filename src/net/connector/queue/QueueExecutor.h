#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "net/connector/http/HttpExecutor.h"
#include "net/connector/records/Errors.h"
#include "net/connector/records/RawRequest.h"
#include "net/connector/stores/IPersistence.h"
#include "net/connector/wire/SerializedRequest.h"

#include <deque>
#include <map>

namespace Bramblewick::TessaroConnector {

class Queue;
class QueueJob;

/// Gets either the answer or the error, once, from inside `QueueExecutor::Update`.
template <class T>
using RequestReceiver = std::function<void(std::shared_ptr<T> response, const ErrorPtr& error)>;
/// Sees a successful answer after the request's own receiver has.
using ResponseListener = std::function<void(std::type_index requestType, const Response& response)>;

/// The one road to the game server. Requests wait in named queues, each of which sends one at a time and backs off
/// while the network fails. Those that need a login wait for it, and persisted ones survive a restart.
/// Main thread only. Receivers and listeners may call any operation; what they throw is logged.
class QueueExecutor : public Living {
public:
    static constexpr const char* PersistedRequestPrefixKey = "persisted_requests2_";
    static constexpr const char* PersistedRequestPrefixKeyOld = "persisted_requests_";

    /// One user's persisted requests that have had no final outcome yet, oldest first.
    struct PersistedRequests {
        std::vector<std::shared_ptr<RawRequest>> Requests;

        static void Describe(Fields<PersistedRequests>& fields);
    };

    /// Without a store, nothing is persisted.
    QueueExecutor(std::string apiUrl, std::string applicationKey, std::shared_ptr<IPersistence> persistence,
                  std::shared_ptr<HttpExecutor> executor, Bytes sharedKey);
    QueueExecutor(std::string apiUrl, int applicationId, std::shared_ptr<IPersistence> persistence,
                  std::shared_ptr<HttpExecutor> executor, Bytes sharedKey);
    QueueExecutor(const QueueExecutor&) = delete;
    QueueExecutor& operator=(const QueueExecutor&) = delete;

    const std::string& ApiUrl() const { return _apiUrl; }
    int ApplicationID() const { return _applicationId; }
    const OptionalText& ApplicationKey() const { return _applicationKey; }
    const std::shared_ptr<HttpExecutor>& Executor() const { return _executor; }
    const std::shared_ptr<IPersistence>& Persistence() const { return _persistence; }
    const TessaroConnector::ApplicationActivityStatus& ApplicationActivityStatus() const {
        return _applicationActivityStatus;
    }

    bool IsLoggedIn() const { return UserId != 0 && Session && !Session->empty(); }
    bool IsLoggedOut() const { return !IsLoggedIn(); }
    /// The number of named queues.
    int QueueSize() const { return static_cast<int>(_jobQueues.size()); }
    /// The jobs that wait in all queues; running ones are not counted.
    int GetRequestsOut() const;
    /// No queue has a waiting or running job. Requests that wait for a login are not counted.
    bool IsIdle() const;

    /// Fixes the request's body now and sends it after those already in its queue. Network failures are retried
    /// without end, unless `limitedRetries` is set. The receiver of a refused duplicate is never called.
    template <RequestRecord R>
    void QueueRequest(R request, RequestReceiver<typename R::Answer> receiver = {}, bool limitedRetries = false,
                      int retryLimit = RawRequest::DefaultRetryLimit) {
        QueueRequest(RequestView(request), AnyReceiver(std::move(receiver)), false, limitedRetries, retryLimit);
    }

    /// The same, ahead of those that wait in its queue.
    template <RequestRecord R>
    void QueueRequestFirst(R request, RequestReceiver<typename R::Answer> receiver) {
        QueueRequest(RequestView(request), AnyReceiver(std::move(receiver)), true, false,
                     RawRequest::DefaultRetryLimit);
    }

    /// After a login: puts the user's stored requests at the front of their queues, the newest first.
    void QueuePersistedRequests();
    /// After a login: lets the requests that waited for it join their queues.
    void QueueWaitingForLogin();
    /// The requests that wait for a login and the store are left alone.
    void Logout(bool clearJobs, bool clearListeners);

    /// Lets every queue take one step. Call it once a frame.
    void Update();

    /// Requests queued from now on carry this status. `sendRequestChange` also tells the server, when logged in.
    void UpdateApplicationActivity(TessaroConnector::ApplicationActivityStatus newApplicationActivityStatus,
                                   bool sendRequestChange);
    /// The listener stays until a logout clears the listeners, so it should hold its owner by `Ref`.
    void ListenToRequests(const ResponseListener& listener, const std::vector<std::type_index>& requestTypes);

    /// 0 for none.
    std::int64_t UserId = 0;
    OptionalText Session;

    /// Copied into every request when it is queued.
    OptionalText Platform;
    OptionalText OSVersion;
    OptionalText DeviceModel;
    OptionalText Version;
    OptionalText Locale;
    bool Premium = false;
    /// Copied likewise, when present.
    OptionalText AdvertisingId;
    OptionalText DeviceId;
    OptionalText ClientGeneratedId;
    /// Read when a request is sent.
    OptionalText TimeZoneId;
    std::string UserAgent;

    /// While set, `Update` does nothing. A "force upgrade" answer sets it.
    bool Stop = false;
    /// Logs requests and answers, with their secrets masked.
    bool LogHTTPBodies = false;
    /// No queue starts a job while this answers false. By default it asks the device.
    std::function<bool()> IsNetworkReachable;

    Event<> ForceUpgradeReceivedEvent;

private:
    using RawRequestPtr = std::shared_ptr<RawRequest>;

    struct ExecuteResponse {
        std::shared_ptr<HttpResponse> Response;
        SerializedRequest Request;
    };

    /// Exactly one of its arguments is present.
    using InternalRequestReceiver = std::function<void(const ExecuteResponse*, const ErrorPtr&)>;

    struct WaitingForLoginRequest {
        InternalRequestReceiver ReceiveDelegate;
        RawRequestPtr RawRequest;
    };

    /// A caller's receiver without its answer type, which keeps the code made per request type small.
    struct AnyReceiver {
        template <class T>
        explicit AnyReceiver(RequestReceiver<T> receiver)
            : AnswerType(&ValueTypeOf<T>()),
              Identity(&receiver.target_type()),
              AsResponse([](void* answer) -> Response& { return *static_cast<T*>(answer); }) {
            if (receiver) {
                Call = [receiver = std::move(receiver)](std::shared_ptr<void> answer, const ErrorPtr& error) {
                    receiver(std::static_pointer_cast<T>(std::move(answer)), error);
                };
            }
        }

        const ValueType* AnswerType;
        const std::type_info* Identity;
        Response& (*AsResponse)(void* answer);
        RequestReceiver<void> Call;
    };

    void QueueRequest(RequestView request, AnyReceiver receiver, bool addFirstInQueue, bool limitedRetries,
                      int retryLimit);
    void QueueRequest(RawRequestPtr rawRequest, InternalRequestReceiver receiver, bool addFirstInQueue);
    void FillEnvelope(RequestEnvelope& request) const;
    QueueJob CreateQueueJobForRequest(const RawRequestPtr& rawRequest, const InternalRequestReceiver& receiver);
    Queue& GetQueueForJob(const QueueJob& job);
    bool Holds(const RawRequestPtr& rawRequest) const;

    std::string GetUrl(const std::string& uri) const;
    ExecuteResponse ExecuteRequest(RawRequest& rawRequest) const;

    void HandleAnswer(Queue& queue, const RawRequestPtr& rawRequest, const InternalRequestReceiver& receiver,
                      const ExecuteResponse& exchange);
    void RetryLater(Queue& queue, const RawRequestPtr& rawRequest, const InternalRequestReceiver& receiver,
                    const std::string& reason);
    ErrorPtr GiveUp(Queue& queue, const RawRequestPtr& rawRequest);
    ErrorPtr HandleServerError(Queue& queue, const RawRequestPtr& rawRequest, const ExecuteResponse& exchange);
    ErrorPtr HandleInvalidStatus(const RawRequestPtr& rawRequest, int status);
    void HandleSuccess(Queue& queue, const RawRequestPtr& rawRequest, const ExecuteResponse& exchange);
    ErrorPtr DecodeServerError(const RawRequest& rawRequest, const ExecuteResponse& exchange) const;
    std::string AnswerLogPrefix(const RawRequest& rawRequest) const;

    InternalRequestReceiver CreateInternalRequestReceiver(const RawRequest& rawRequest, AnyReceiver receiver);
    static void InvokeReceiver(const AnyReceiver& receiver, std::shared_ptr<void> response, const ErrorPtr& error);
    void InvokeListeners(std::type_index requestType, const Response& response) const;

    bool CanPersist() const { return _persistence && IsLoggedIn(); }
    std::string PersistedRequestsKey() const;
    std::shared_ptr<PersistedRequests> ReadPersistedRequests(const std::string& key) const;
    void PersistRequest(const RawRequestPtr& rawRequest);
    void RemovePersistedRequest(const RawRequestPtr& rawRequest);

    std::string _apiUrl;
    int _applicationId = 0;
    OptionalText _applicationKey;
    std::shared_ptr<HttpExecutor> _executor;
    std::shared_ptr<IPersistence> _persistence;
    Bytes _sharedKey;
    OrderedMap<std::string, std::shared_ptr<Queue>> _jobQueues;
    std::deque<WaitingForLoginRequest> _waitingForLoginQueue;
    TessaroConnector::ApplicationActivityStatus _applicationActivityStatus;
    std::map<std::type_index, std::vector<ResponseListener>> _listeners;
};

} // namespace Bramblewick::TessaroConnector
