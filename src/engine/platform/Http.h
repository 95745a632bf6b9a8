#pragma once

#include "engine/core/TimeSpan.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Bramblewick {

/// Names and values, in the order in which they travel.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

/// One part of a multipart form: a field, or a file when it has a file name, even an empty one.
struct HttpFormPart {
    std::string Name = {};
    std::string Data = {};
    std::optional<std::string> FileName = {};
    std::string ContentType = {};
};

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    /// Only "http" and "https" are spoken, and certificates are checked.
    std::string Url = {};
    HttpHeaders Headers = {};
    /// The bytes of a POST, unless `Form` has parts.
    std::string Body = {};
    std::vector<HttpFormPart> Form = {};
    /// For the whole exchange, in real time.
    TimeSpan Timeout = TimeSpan::FromSeconds(30);
    bool FollowRedirects = false;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    HttpHeaders Headers = {};
    std::string Body = {};
    /// Why no answer came. An answer with an error status is still an answer.
    std::optional<std::string> Error = {};

    /// Answered with a status from 200 to 299.
    bool IsSuccess() const { return !Error && Status >= 200 && Status < 300; }
    /// The first header of that name, in any case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// One request on its way. It runs to its end whether or not anyone keeps it.
class HttpExchange {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpExchange(HttpRequest request, Callback onDone) : _request(std::move(request)), _onDone(std::move(onDone)) {}

    const HttpRequest& Request() const { return _request; }
    bool IsDone() const { return _isDone; }
    /// Blank until the exchange is done.
    const HttpResponse& Response() const { return _response; }

    /// Ends an open exchange with an error, without calling back.
    void Abort();
    /// How a transport ends the exchange. Does nothing to one that is done.
    void Complete(HttpResponse response);

private:
    HttpRequest _request;
    HttpResponse _response;
    Callback _onDone;
    bool _isDone = false;
};

/// Carries exchanges without ever blocking.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    /// Takes on an exchange, which it completes no sooner than the next `Poll`.
    virtual void Start(std::shared_ptr<HttpExchange> exchange) = 0;
    /// Called once a frame.
    virtual void Poll() = 0;
};

/// The current runtime's HTTP client. Main thread only.
namespace Http {

/// Starts an exchange. It ends, and calls `onDone`, at the beginning of a later frame, never inside this call.
/// Those still open when the runtime ends are aborted.
std::shared_ptr<HttpExchange> Send(HttpRequest request, HttpExchange::Callback onDone = {});

/// Replaces the network. Exchanges under way are aborted.
void SetTransport(std::shared_ptr<IHttpTransport> transport);

} // namespace Http
} // namespace Bramblewick
