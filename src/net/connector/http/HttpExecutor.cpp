#include "net/connector/http/HttpExecutor.h"

namespace Bramblewick::TessaroConnector {

std::shared_ptr<HttpResponse> WebRequestHttpExecutor::Request(const std::string& url, const Bytes& body,
                                                              const HttpHeaders& headers) {
    return std::make_shared<WebRequestHttpResponse>(
        Http::Send({.Method = HttpMethod::Post, .Url = url, .Headers = headers, .Body = body}));
}

std::shared_ptr<HttpExecutor> HttpExecutorFactory::Create() {
    return std::make_shared<WebRequestHttpExecutor>();
}

} // namespace Bramblewick::TessaroConnector
