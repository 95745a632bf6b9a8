#include "net/connector/queue/QueueExecutor.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Device.h"
#include "net/connector/Tessaro.h"
#include "net/connector/Utils.h"
#include "net/connector/queue/BodyLog.h"
#include "net/connector/queue/Queue.h"
#include "net/connector/records/OnlinePresence.h"
#include "net/connector/wire/Encryption.h"

#include <memory_resource>

namespace Bramblewick::TessaroConnector {
namespace {

constexpr int StatusOk = 200;
constexpr int StatusServerError = 500;
/// This application has its own versions of most of the common requests.
constexpr int VesketApplicationId = 1;

ErrorPtr MakeError(std::string message, ConnectorErrorReason reason) {
    return std::make_shared<ConnectorError>(std::move(message), reason);
}

void CopyIfPresent(const OptionalText& from, OptionalText& to) {
    if (from) {
        to = from;
    }
}

std::string ForLog(const std::string& json) {
    return BodyLog::ResolveEscapes(BodyLog::MaskSecrets(json));
}

std::string AsUtf8(ByteView bytes) {
    return Text::FromCodePoints(Text::ToCodePoints(bytes));
}

std::string DecodeToText(const SerializedRequest& request, ByteView body) {
    return Tessaro::DeserializeResponseToString(request.EncryptionKey, request.EncryptionSalt, body);
}

/// Null when the body holds no record of that type.
std::shared_ptr<void> TryDecodeAnswer(const SerializedRequest& request, ByteView body, const ValueType& type) {
    try {
        return Tessaro::DeserializeResponse(request.EncryptionKey, request.EncryptionSalt, body, type);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void CallGuarded(const char* role, const std::type_info& callback, const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        Log::Error("An error occured when executing a request {0} ({1})", role, ReadableTypeName(callback));
        Log::Exception(std::current_exception());
    }
}

} // namespace

void QueueExecutor::PersistedRequests::Describe(Fields<PersistedRequests>& fields) {
    fields.Add("Requests", &PersistedRequests::Requests);
}

QueueExecutor::QueueExecutor(std::string apiUrl, std::string applicationKey, std::shared_ptr<IPersistence> persistence,
                             std::shared_ptr<HttpExecutor> executor, Bytes sharedKey)
    : QueueExecutor(std::move(apiUrl), 0, std::move(persistence), std::move(executor), std::move(sharedKey)) {
    _applicationKey = std::move(applicationKey);
}

QueueExecutor::QueueExecutor(std::string apiUrl, int applicationId, std::shared_ptr<IPersistence> persistence,
                             std::shared_ptr<HttpExecutor> executor, Bytes sharedKey)
    : IsNetworkReachable(Device::IsNetworkReachable),
      _apiUrl(std::move(apiUrl)),
      _applicationId(applicationId),
      _executor(std::move(executor)),
      _persistence(std::move(persistence)),
      _sharedKey(std::move(sharedKey)) {}

int QueueExecutor::GetRequestsOut() const {
    int count = 0;
    for (const auto& [id, queue] : _jobQueues) {
        count += queue->WaitingCount();
    }
    return count;
}

bool QueueExecutor::IsIdle() const {
    return std::ranges::all_of(_jobQueues, [](const auto& named) { return named.second->IsIdle(); });
}

void QueueExecutor::QueuePersistedRequests() {
    if (!CanPersist()) {
        return;
    }
    _persistence->Remove(PersistedRequestPrefixKeyOld + std::to_string(UserId));
    const std::string key = PersistedRequestsKey();
    const auto stored = ReadPersistedRequests(key);
    for (const RawRequestPtr& rawRequest : stored->Requests) {
        if (rawRequest && !Holds(rawRequest)) {
            rawRequest->StoreKey = key;
            QueueRequest(rawRequest, nullptr, true);
        }
    }
}

void QueueExecutor::QueueWaitingForLogin() {
    while (IsLoggedIn() && !_waitingForLoginQueue.empty()) {
        WaitingForLoginRequest waiting = std::move(_waitingForLoginQueue.front());
        _waitingForLoginQueue.pop_front();
        PersistRequest(waiting.RawRequest);
        QueueRequest(std::move(waiting.RawRequest), std::move(waiting.ReceiveDelegate), false);
    }
}

void QueueExecutor::Logout(bool clearJobs, bool clearListeners) {
    UserId = 0;
    Session = "";
    if (clearJobs) {
        _jobQueues.clear();
    }
    if (clearListeners) {
        _listeners.clear();
    }
}

void QueueExecutor::Update() {
    if (Stop) {
        return;
    }
    // A receiver may add queues or drop them all, so the frame works on its own share of them.
    // The list lies on the stack, so that an idle frame allocates nothing.
    std::array<std::byte, 1024> room;
    std::pmr::monotonic_buffer_resource stack(room.data(), room.size());
    std::pmr::vector<std::shared_ptr<Queue>> queues(&stack);
    queues.reserve(_jobQueues.size());
    std::ranges::transform(_jobQueues, std::back_inserter(queues), [](const auto& entry) { return entry.second; });
    for (const auto& queue : queues) {
        queue->Update(IsNetworkReachable);
    }
}

void QueueExecutor::UpdateApplicationActivity(TessaroConnector::ApplicationActivityStatus newApplicationActivityStatus,
                                              bool sendRequestChange) {
    _applicationActivityStatus = std::move(newApplicationActivityStatus);
    if (IsLoggedIn() && sendRequestChange) {
        QueueRequest(RequestUpdateOnlinePresence());
    }
}

void QueueExecutor::ListenToRequests(const ResponseListener& listener,
                                     const std::vector<std::type_index>& requestTypes) {
    for (const std::type_index requestType : requestTypes) {
        _listeners[requestType].push_back(listener);
    }
}

void QueueExecutor::QueueRequest(RequestView request, AnyReceiver receiver, bool addFirstInQueue, bool limitedRetries,
                                 int retryLimit) {
    FillEnvelope(request.Envelope);
    const RawRequestPtr rawRequest = Tessaro::CreateRawRequest(request);
    rawRequest->LimitedRetries = limitedRetries;
    rawRequest->RetryLimit = retryLimit;
    PersistRequest(rawRequest);
    QueueRequest(rawRequest, CreateInternalRequestReceiver(*rawRequest, std::move(receiver)), addFirstInQueue);
}

void QueueExecutor::QueueRequest(RawRequestPtr rawRequest, InternalRequestReceiver receiver, bool addFirstInQueue) {
    if (IsLoggedOut() && rawRequest->RequiresLogin) {
        _waitingForLoginQueue.push_back({std::move(receiver), std::move(rawRequest)});
        return;
    }
    QueueJob job = CreateQueueJobForRequest(rawRequest, receiver);
    Queue& queue = GetQueueForJob(job);
    if (rawRequest->AllowDuplicate || !queue.ContainsRequest(*rawRequest)) {
        queue.QueueJob(std::move(job), addFirstInQueue);
    } else {
        Log::Warning("Cannot queue duplicate request({0}):{1}", rawRequest->URI,
                     BodyLog::MaskSecrets(rawRequest->Json()));
    }
}

void QueueExecutor::FillEnvelope(RequestEnvelope& request) const {
    request.platform = Platform;
    request.deviceModel = DeviceModel;
    request.osVersion = OSVersion;
    request.version = Version;
    request.locale = Locale;
    request.premium = Premium;
    CopyIfPresent(AdvertisingId, request.advertisingId);
    CopyIfPresent(DeviceId, request.deviceId);
    CopyIfPresent(ClientGeneratedId, request.clientGeneratedId);
    request.applicationId = _applicationId;
    request.applicationKey = _applicationKey;
    request.applicationActivityStatus = _applicationActivityStatus;
}

QueueJob QueueExecutor::CreateQueueJobForRequest(const RawRequestPtr& rawRequest,
                                                 const InternalRequestReceiver& receiver) {
    const auto start = [this, rawRequest, receiver]() -> QueueJob::QueueJobStartMethodReturn {
        const ExecuteResponse exchange = ExecuteRequest(*rawRequest);
        return {.DoneMethod = [response = exchange.Response] { return response->Done(); },
                .EndMethod = [=, this](Queue& queue) { HandleAnswer(queue, rawRequest, receiver, exchange); }};
    };
    const auto fail = [receiver](const std::string& cause) {
        if (receiver) {
            receiver(nullptr, MakeError("Failed to send request: " + cause, ConnectorErrorReason::SerializationError));
        }
    };
    return {rawRequest, start, fail};
}

Queue& QueueExecutor::GetQueueForJob(const QueueJob& job) {
    std::shared_ptr<Queue>& queue = _jobQueues[job.QueueId()];
    if (!queue) {
        queue = std::make_shared<Queue>(job.QueueId());
    }
    return *queue;
}

bool QueueExecutor::Holds(const RawRequestPtr& rawRequest) const {
    return std::ranges::any_of(_jobQueues, [&](const auto& entry) { return entry.second->Holds(*rawRequest); }) ||
           std::ranges::count(_waitingForLoginQueue, rawRequest, &WaitingForLoginRequest::RawRequest) > 0;
}

std::string QueueExecutor::GetUrl(const std::string& uri) const {
    const bool staysCommon = uri.ends_with("listExternalInvites") || uri.ends_with("registerCustomEvent") ||
                             uri.ends_with("registerCustomEventBatch");
    const bool rewrite = _applicationId == VesketApplicationId && !staysCommon;
    return _apiUrl + (rewrite ? Text::Replace(uri, "/common/", "/vesket/") : uri);
}

QueueExecutor::ExecuteResponse QueueExecutor::ExecuteRequest(RawRequest& rawRequest) const {
    rawRequest.SetUserId(UserId);
    rawRequest.SetSession(Session);
    rawRequest.SetLocalTimestamp(std::to_string(Utils::GetLocalEpochTimestamp()));
    rawRequest.SetLocalTimeZone(TimeZoneId.value_or("UTC"));
    Tessaro::SignRequest(rawRequest);
    SerializedRequest serialized = Tessaro::SerializeRequest(rawRequest, _sharedKey);

    const HttpHeaders headers = {{"Content-Type", "application/json"},
                                 {"User-Agent", UserAgent},
                                 {"payload-session", Encryption::ByteArrayToHexString(serialized.EncryptionSalt)},
                                 {"X-Tessaro-GZIP-Compression", "True"}};
    const std::string url = GetUrl(rawRequest.URI);
    if (LogHTTPBodies) {
        Log::Info("Request({0})({1}):{2}", rawRequest.QueueId, url, BodyLog::MaskSecrets(rawRequest.Json()));
    }
    return {_executor->Request(url, serialized.EncryptedBody, headers), std::move(serialized)};
}

void QueueExecutor::HandleAnswer(Queue& queue, const RawRequestPtr& rawRequest, const InternalRequestReceiver& receiver,
                                 const ExecuteResponse& exchange) {
    const HttpResponse& response = *exchange.Response;
    const bool mayRetry = !rawRequest->LimitedRetries || rawRequest->Retries < rawRequest->RetryLimit;
    if (response.Error() && mayRetry) {
        RetryLater(queue, rawRequest, receiver, response.ErrorMessage());
        return;
    }

    ErrorPtr error;
    if (response.Error()) {
        error = GiveUp(queue, rawRequest);
    } else if (response.Status() == StatusServerError) {
        error = HandleServerError(queue, rawRequest, exchange);
    } else if (response.Status() != StatusOk) {
        error = HandleInvalidStatus(rawRequest, response.Status());
    } else {
        HandleSuccess(queue, rawRequest, exchange);
    }
    if (receiver) {
        receiver(error ? nullptr : &exchange, error);
    }
}

void QueueExecutor::RetryLater(Queue& queue, const RawRequestPtr& rawRequest, const InternalRequestReceiver& receiver,
                               const std::string& reason) {
    const double wait = queue.QueueWait();
    const std::string url = GetUrl(rawRequest->URI);
    if (rawRequest->LimitedRetries) {
        Log::Info("Request({0})({1}): Failed to connect, retry attempts: {2} - Next retry in {3} seconds",
                  queue.QueueId(), url, rawRequest->Retries, wait);
        ++rawRequest->Retries;
    } else {
        Log::Info("Request({0})({1}): Failed to connect, retrying in {2} sec, reason={3}", queue.QueueId(), url, wait,
                  reason);
    }
    QueueRequest(rawRequest, receiver, true);
}

ErrorPtr QueueExecutor::GiveUp(Queue& queue, const RawRequestPtr& rawRequest) {
    queue.QueueWaitReset();
    RemovePersistedRequest(rawRequest);
    const std::string message = fmt::format("max({0}) ({1}) retries reached for {2}, aborting!!", queue.QueueId(),
                                            rawRequest->RetryLimit, GetUrl(rawRequest->URI));
    Log::Info(message);
    return MakeError(message, ConnectorErrorReason::ConnectionLost);
}

ErrorPtr QueueExecutor::HandleServerError(Queue& queue, const RawRequestPtr& rawRequest,
                                          const ExecuteResponse& exchange) {
    queue.QueueWaitReset();
    ErrorPtr error = DecodeServerError(*rawRequest, exchange);
    if (Utils::IsServerError(error, ServerError::FORCE_UPGRADE)) {
        Log::Guarded([this] { ForceUpgradeReceivedEvent.Raise(); });
        Stop = true;
    } else {
        RemovePersistedRequest(rawRequest);
    }
    return error;
}

ErrorPtr QueueExecutor::HandleInvalidStatus(const RawRequestPtr& rawRequest, int status) {
    RemovePersistedRequest(rawRequest);
    Log::Warning("server returned an invalid status code ({0})", status);
    return MakeError(fmt::format("invalid status code ({0})", status), ConnectorErrorReason::InvalidHTTPStatusCode);
}

void QueueExecutor::HandleSuccess(Queue& queue, const RawRequestPtr& rawRequest, const ExecuteResponse& exchange) {
    queue.QueueWaitReset();
    RemovePersistedRequest(rawRequest);
    if (!LogHTTPBodies) {
        return;
    }
    const Bytes& body = exchange.Response->Body();
    try {
        Log::Info(AnswerLogPrefix(*rawRequest) + ForLog(DecodeToText(exchange.Request, body)));
    } catch (const std::exception&) {
        Log::Error(AnswerLogPrefix(*rawRequest) + "invalid error body=" + BodyLog::MaskSecrets(AsUtf8(body)));
    }
}

ErrorPtr QueueExecutor::DecodeServerError(const RawRequest& rawRequest, const ExecuteResponse& exchange) const {
    const SerializedRequest& request = exchange.Request;
    const Bytes& body = exchange.Response->Body();
    try {
        if (!LogHTTPBodies) {
            return Tessaro::DeserializeErrorResponse(request.EncryptionKey, request.EncryptionSalt, body);
        }
        const std::string text = DecodeToText(request, body);
        Log::Warning(AnswerLogPrefix(rawRequest) + ForLog(text));
        return Tessaro::DeserializeErrorResponse(text);
    } catch (const std::exception&) {
        if (!LogHTTPBodies) {
            return Tessaro::CreateInternalServerError("Unknown server error; could not deserialize response body.");
        }
        // Only the log is masked: the receiver gets the body as the server sent it.
        const std::string text = AsUtf8(body);
        Log::Error(AnswerLogPrefix(rawRequest) + "invalid error body=" + BodyLog::MaskSecrets(text));
        return Tessaro::CreateInternalServerError(
            "The response body could not be deserialized. Interpreted as an UTF8 string, the response body was: " +
            text);
    }
}

std::string QueueExecutor::AnswerLogPrefix(const RawRequest& rawRequest) const {
    return fmt::format("Received Response({0})({1}): ", rawRequest.QueueId, GetUrl(rawRequest.URI));
}

QueueExecutor::InternalRequestReceiver QueueExecutor::CreateInternalRequestReceiver(const RawRequest& rawRequest,
                                                                                    AnyReceiver receiver) {
    return [this, requestType = rawRequest.RequestType.value(),
            receiver = std::move(receiver)](const ExecuteResponse* exchange, const ErrorPtr& error) {
        if (error) {
            InvokeReceiver(receiver, nullptr, error);
            return;
        }
        const auto answer = TryDecodeAnswer(exchange->Request, exchange->Response->Body(), *receiver.AnswerType);
        if (!answer) {
            Log::Error("An error occurred when deserializing a response body ({0})", exchange->Request.URI);
            InvokeReceiver(
                receiver, nullptr,
                MakeError("Failed to deserialize response body.", ConnectorErrorReason::DeserializationError));
            return;
        }
        InvokeReceiver(receiver, answer, nullptr);
        InvokeListeners(requestType, receiver.AsResponse(answer.get()));
    };
}

void QueueExecutor::InvokeReceiver(const AnyReceiver& receiver, std::shared_ptr<void> response, const ErrorPtr& error) {
    if (receiver.Call) {
        CallGuarded("receiver", *receiver.Identity, [&] { receiver.Call(std::move(response), error); });
    }
}

void QueueExecutor::InvokeListeners(std::type_index requestType, const Response& response) const {
    const auto found = _listeners.find(requestType);
    if (found == _listeners.end()) {
        return;
    }
    for (const ResponseListener& listener : std::vector(found->second)) {
        CallGuarded("listener", listener.target_type(), [&] { listener(requestType, response); });
    }
}

std::string QueueExecutor::PersistedRequestsKey() const {
    return PersistedRequestPrefixKey + std::to_string(UserId);
}

std::shared_ptr<QueueExecutor::PersistedRequests> QueueExecutor::ReadPersistedRequests(const std::string& key) const {
    return _persistence->Get(key, std::make_shared<PersistedRequests>());
}

void QueueExecutor::PersistRequest(const RawRequestPtr& rawRequest) {
    if (!rawRequest->Persisted || rawRequest->StoreKey || !CanPersist()) {
        return;
    }
    const std::string key = PersistedRequestsKey();
    const auto stored = ReadPersistedRequests(key);
    stored->Requests.push_back(rawRequest);
    rawRequest->StoreKey = key;
    _persistence->Put(key, stored);
}

// The answer may come after a logout or a change of user, and the request still leaves the list it was written to.
void QueueExecutor::RemovePersistedRequest(const RawRequestPtr& rawRequest) {
    if (!rawRequest->StoreKey) {
        return;
    }
    const std::string key = *std::exchange(rawRequest->StoreKey, std::nullopt);
    const auto stored = ReadPersistedRequests(key);
    if (std::erase(stored->Requests, rawRequest) > 0) {
        _persistence->Put(key, stored);
    }
}

} // namespace Bramblewick::TessaroConnector
