#pragma once

#include "net/connector/http/HttpExecutor.h"

namespace Bramblewick::TessaroConnector {

/// An exchange whose state is set by hand.
class MockHttpResponse : public HttpResponse {
public:
    bool Done() const override { return _done; }
    bool Error() const override { return _error; }
    std::string ErrorMessage() const override { return _errorMessage; }
    int Status() const override { return _status; }
    const Bytes& Body() const override { return _body; }

    void SetDone(bool done) { _done = done; }
    void SetError(bool error) { _error = error; }
    void SetErrorMessage(std::string message) { _errorMessage = std::move(message); }
    void SetStatus(int status) { _status = status; }
    void SetBody(Bytes body) { _body = std::move(body); }

private:
    bool _done = false;
    bool _error = false;
    std::string _errorMessage;
    int _status = 0;
    Bytes _body;
};

/// Gives the same response to every request.
class MockHttpExecutor : public HttpExecutor {
public:
    explicit MockHttpExecutor(std::shared_ptr<MockHttpResponse> response) : _response(std::move(response)) {}

    std::shared_ptr<HttpResponse> Request(const std::string&, const Bytes&, const HttpHeaders&) override {
        return _response;
    }

private:
    std::shared_ptr<MockHttpResponse> _response;
};

} // namespace Bramblewick::TessaroConnector
