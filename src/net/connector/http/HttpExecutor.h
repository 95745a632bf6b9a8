#pragma once

#include "engine/platform/Http.h"
#include "net/connector/wire/ByteFilter.h"

#include <memory>
#include <string>

namespace Bramblewick::TessaroConnector {

/// An exchange as it stands at the moment of asking.
class HttpResponse {
public:
    virtual ~HttpResponse() = default;

    /// It has ended, well or badly.
    virtual bool Done() const = 0;
    /// No HTTP answer came. An answer with an error status is not an error here.
    virtual bool Error() const = 0;
    virtual std::string ErrorMessage() const = 0;
    virtual int Status() const = 0;
    virtual const Bytes& Body() const = 0;
};

/// How the request queue reaches the network.
class HttpExecutor {
public:
    virtual ~HttpExecutor() = default;

    /// Starts a POST and returns at once.
    virtual std::shared_ptr<HttpResponse> Request(const std::string& url, const Bytes& body,
                                                  const HttpHeaders& headers) = 0;
};

/// Posts through the engine's HTTP client, with its default time-out and without following redirects.
class WebRequestHttpExecutor : public HttpExecutor {
public:
    class WebRequestHttpResponse : public HttpResponse {
    public:
        explicit WebRequestHttpResponse(std::shared_ptr<HttpExchange> exchange) : _exchange(std::move(exchange)) {}

        bool Done() const override { return _exchange->IsDone(); }
        bool Error() const override { return _exchange->Response().Error.has_value(); }
        std::string ErrorMessage() const override { return _exchange->Response().Error.value_or(""); }
        int Status() const override { return _exchange->Response().Status; }
        const Bytes& Body() const override { return _exchange->Response().Body; }
        std::optional<std::string> GetHeader(std::string_view name) const { return _exchange->Response().Header(name); }

    private:
        std::shared_ptr<HttpExchange> _exchange;
    };

    std::shared_ptr<HttpResponse> Request(const std::string& url, const Bytes& body,
                                          const HttpHeaders& headers) override;
};

namespace HttpExecutorFactory {

std::shared_ptr<HttpExecutor> Create();

} // namespace HttpExecutorFactory
} // namespace Bramblewick::TessaroConnector
