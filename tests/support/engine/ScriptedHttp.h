#pragma once

#include "engine/platform/Http.h"

namespace Bramblewick {

/// Stands in for the network. A test answers through `Responder`, or by completing one of `Exchanges` itself.
class ScriptedHttp : public IHttpTransport {
public:
    /// Puts a new one in the place of the current runtime's network.
    static std::shared_ptr<ScriptedHttp> Install() {
        auto transport = std::make_shared<ScriptedHttp>();
        Http::SetTransport(transport);
        return transport;
    }

    void Start(std::shared_ptr<HttpExchange> exchange) override { Exchanges.push_back(std::move(exchange)); }

    void Poll() override {
        for (const auto& exchange : std::vector(Exchanges)) {
            if (exchange->IsDone() || !Responder) {
                continue;
            }
            if (auto response = Responder(exchange->Request())) {
                exchange->Complete(std::move(*response));
            }
        }
    }

    /// Asked every frame about each open exchange; none leaves it open.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> Responder;
    /// Every exchange so far, oldest first.
    std::vector<std::shared_ptr<HttpExchange>> Exchanges;
};

} // namespace Bramblewick
