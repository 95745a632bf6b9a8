/*
 * Hands requests to a transport that is polled in the input phase of a frame, and keeps the
 * started exchanges so that they can be aborted together. Send passes an exchange to the runtime's
 * Client, the transport later ends it through Complete, and that runs the callback. The curl
 * transport is made at the first request unless another was set.
 */
#include "engine/platform/Http.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/CurlTransport.h"

namespace Bramblewick {
namespace {

class Client : public Living {
public:
    Client() {
        Runtime& runtime = Runtime::Current();
        runtime.AddFrameStep(FramePhase::Input, this, [this] { Poll(); });
        // Callbacks hold on to game state, which should go while the other services are still there.
        runtime.AddShutdownStep(ShutdownPhase::Waiting, this, [this] { SetTransport(nullptr); });
    }

    void Start(std::shared_ptr<HttpExchange> exchange) {
        if (!_transport) {
            _transport = MakeCurlTransport();
        }
        std::erase_if(_started, [](const auto& earlier) { return earlier->IsDone(); });
        // Listed before the transport takes it, so that SetTransport can abort it. Finished
        // exchanges stay listed until the next Start.
        _started.push_back(exchange);
        _transport->Start(std::move(exchange));
    }

    void SetTransport(std::shared_ptr<IHttpTransport> transport) {
        _transport = std::move(transport);
        // The member list is emptied first, so nothing that an abort sets off can change the list
        // being walked.
        for (const auto& exchange : std::exchange(_started, {})) {
            exchange->Abort();
        }
    }

private:
    void Poll() {
        // The copy keeps the transport alive should a callback replace it.
        if (const std::shared_ptr<IHttpTransport> transport = _transport) {
            transport->Poll();
        }
    }

    std::shared_ptr<IHttpTransport> _transport;
    std::vector<std::shared_ptr<HttpExchange>> _started;
};

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (Text::EqualsIgnoreCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

void HttpExchange::Abort() {
    // With the callback taken out, Complete has nothing to call. The callback is destroyed on
    // return, when the exchange is already done.
    const Callback dropped = std::exchange(_onDone, nullptr);
    Complete({.Error = "The request was aborted"});
}

void HttpExchange::Complete(HttpResponse response) {
    if (_isDone) {
        return;
    }
    // Set before the callback runs, so that an Abort or Complete from inside it does nothing.
    _isDone = true;
    _response = std::move(response);
    if (const Callback onDone = std::exchange(_onDone, nullptr)) {
        Log::Guarded([&] { onDone(_response); });
    }
}

std::shared_ptr<HttpExchange> Http::Send(HttpRequest request, HttpExchange::Callback onDone) {
    auto exchange = std::make_shared<HttpExchange>(std::move(request), std::move(onDone));
    Service<Client>().Start(exchange);
    return exchange;
}

void Http::SetTransport(std::shared_ptr<IHttpTransport> transport) {
    Service<Client>().SetTransport(std::move(transport));
}

} // namespace Bramblewick
