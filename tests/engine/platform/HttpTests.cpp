/*
 * Tests the HTTP client against a server that the test plays itself over a loopback socket. The
 * usual order is Send, Receive, Reply, Await: Receive and Await run frames until their condition
 * holds, which gives the client its turns to work. Reply runs no frames and answers the connection
 * accepted last, so a further Receive changes whom it speaks to.
 */
#include "engine/platform/Http.h"

#include "engine/core/Runtime.h"
#include "engine/platform/FileDescriptor.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <list>

namespace Bramblewick {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;

/// Plays the server on the test's own thread, between frames: a client that blocked could never be answered.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        // The port stays 0, which lets the system pick a free one; getsockname then reads it back
        // for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        ASSERT_EQ(bind(_listener->Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(_listener->Get(), 8), 0);
        ASSERT_EQ(getsockname(_listener->Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
        _url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }

    // The condition is tested before the first frame. After 20,000 frames, with a sleep of a
    // millisecond after each, the wait throws, so a lost answer fails the test and doesn't hang
    // it.
    void RunUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; !isDone(); ++frame) {
            if (frame == 20'000) {
                throw std::runtime_error("The wait never ended");
            }
            _runtime.RunFrame(0);
            usleep(1000);
        }
    }

    /// Accepts the next connection and reads from it up to `ending`.
    std::string Receive(std::string_view ending = "\r\n\r\n") {
        int connection = -1;
        // With nobody waiting, accept4 returns -1 at once and another frame runs. The flag is
        // passed again because Linux doesn't hand it down from the listener.
        RunUntil([&] { return (connection = accept4(_listener->Get(), nullptr, nullptr, SOCK_NONBLOCK)) >= 0; });
        _connections.emplace_back(connection);
        std::string request;
        RunUntil([&] {
            // Reading stops when no more bytes have come, and the text builds up over frames. The
            // ending has to be the last thing received, so a request with a body needs the end of
            // that body as `ending`.
            for (char byte = 0; read(connection, &byte, 1) == 1;) {
                request += byte;
            }
            return request.ends_with(ending);
        });
        return request;
    }

    void Reply(int status, std::string_view headers, std::string_view body) {
        // Each entry in `headers` must bring its own line end. As the connection is announced as
        // closing, the next request opens a new one, which is what Receive waits for.
        const std::string reply = fmt::format("HTTP/1.1 {} X\r\n{}Connection: close\r\nContent-Length: {}\r\n\r\n{}",
                                              status, headers, body.size(), body);
        ASSERT_EQ(write(_connections.back().Get(), reply.data(), reply.size()), std::ssize(reply));
    }

    HttpResponse Await(const std::shared_ptr<HttpExchange>& exchange) {
        RunUntil([&] { return exchange->IsDone(); });
        return exchange->Response();
    }

    Runtime _runtime{{}};
    // It is optional so that a test can close the port while the runtime goes on.
    std::optional<FileDescriptor> _listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    // Accepted connections stay open until the test ends, so an unanswered client sees silence and
    // not a hang-up.
    std::list<FileDescriptor> _connections;
    std::string _url;
};

TEST_F(HttpTest, PostsBytesWithOrderedHeadersAndTakesAnErrorStatusAsAnAnswer) {
    // The explicit length keeps the zero byte and what follows it.
    const std::string bytes("a\0\xFFz", 4);
    const auto exchange = Http::Send(
        {.Method = HttpMethod::Post, .Url = _url + "api", .Headers = {{"Z", "1"}, {"A", "2"}}, .Body = bytes});
    // Z comes before A, so sorted headers would fail here.
    EXPECT_THAT(Receive(bytes), AllOf(HasSubstr("POST /api "), HasSubstr("Z: 1\r\nA: 2\r\n")));
    Reply(503, "ETag: \"7\"\r\n", bytes);

    const HttpResponse response = Await(exchange);
    EXPECT_EQ(response.Status, 503);
    // Error stays empty for any answer from the server, even a 503; it is for exchanges that got
    // none.
    EXPECT_FALSE(response.Error);
    EXPECT_EQ(response.Header("etag"), "\"7\"");
    EXPECT_EQ(response.Body, bytes);
}

TEST_F(HttpTest, ARequestLeavesInTheFrameThatConnects) {
    Http::Send({.Method = HttpMethod::Post, .Url = _url, .Body = "whole"});
    _runtime.RunFrame(0);

    // No frame runs from here on, so the headers and the body must both have been sent in the
    // single frame above.
    const FileDescriptor connection(accept4(_listener->Get(), nullptr, nullptr, SOCK_NONBLOCK));
    std::string request;
    for (char byte = 0; read(connection.Get(), &byte, 1) == 1;) {
        request += byte;
    }
    EXPECT_THAT(request, testing::EndsWith("whole")) << "a server hangs up on a client that a long frame keeps silent";
}

TEST_F(HttpTest, PostsMultipartForms) {
    Http::Send(
        {.Method = HttpMethod::Post, .Url = _url, .Form = {{"user", "12"}, {"image", "PNG", "me.png", "image/png"}}});
    // A multipart body closes with its boundary followed by two dashes, hence this ending.
    EXPECT_THAT(Receive("--\r\n"),
                AllOf(HasSubstr("Content-Type: multipart/form-data"), HasSubstr("name=\"user\"\r\n\r\n12\r\n"),
                      HasSubstr("filename=\"me.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n")));
}

TEST_F(HttpTest, AStalledExchangeHoldsUpNeitherFramesNorOthersAndTimesOut) {
    const auto stalled = Http::Send({.Url = _url});
    Receive();
    const auto answered = Http::Send({.Url = _url});
    // Accepting the second connection makes it the one that Reply answers, and leaves the first
    // without a reply.
    Receive();
    Reply(200, "", "fine");
    EXPECT_TRUE(Await(answered).IsSuccess());

    const auto impatient = Http::Send({.Url = _url, .Timeout = TimeSpan::FromMilliseconds(100)});
    EXPECT_THAT(Await(impatient).Error, Optional(testing::ContainsRegex("timed out|[Tt]imeout")));
    EXPECT_FALSE(stalled->IsDone());
}

TEST_F(HttpTest, FollowsRedirectsOnlyWhenAsked) {
    const auto plain = Http::Send({.Url = _url});
    Receive();
    Reply(302, "Location: /moved\r\n", "");
    EXPECT_EQ(Await(plain).Status, 302);

    const auto following = Http::Send({.Url = _url, .FollowRedirects = true});
    Receive();
    // The body "old" and the Location header belong to the redirect, and neither may turn up in
    // the final response.
    Reply(302, "Location: /moved\r\n", "old");
    EXPECT_THAT(Receive(), HasSubstr("GET /moved "));
    Reply(200, "", "new");
    EXPECT_EQ(Await(following).Body, "new");
    EXPECT_FALSE(following->Response().Header("Location"));
}

TEST_F(HttpTest, RequestsThatCannotOrMayNotBeSentEndInAnErrorInALaterFrame) {
    // With the listener closed, nothing accepts connections on the port any more.
    _listener.reset();
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.Url = _url}, "connect"},
        {{.Url = "file:///etc/passwd"}, "file"},
        {{.Url = _url, .Headers = {{"A", "1\r\nB: 2"}}}, "line break"},
    };
    for (const auto& [request, cause] : cases) {
        const auto exchange = Http::Send(request);
        // Even a request that can be refused at once isn't done yet when Send returns, so callers
        // can rely on one order of events.
        EXPECT_FALSE(exchange->IsDone());
        EXPECT_THAT(Await(exchange).Error, Optional(HasSubstr(cause)));
    }
}

TEST_F(HttpTest, ACallbackMaySendAgainAndAnAbortedExchangeStaysSilent) {
    std::vector<std::string> heard;
    const auto note = [&](const HttpResponse& response) { heard.push_back(response.Body); };
    const auto aborted = Http::Send({.Url = _url}, note);
    Receive();
    Reply(200, "", "unwanted");
    // The reply has been written, but no frame has run since, so the client drops an answer that
    // is already on its way.
    aborted->Abort();

    Http::Send({.Url = _url}, [&](const HttpResponse&) { Http::Send({.Url = _url}, note); });
    Receive();
    Reply(200, "", "first");
    Receive();
    Reply(200, "", "second");
    RunUntil([&] { return !heard.empty(); });
    // "unwanted" would show that the aborted callback ran. "first" isn't noted because that
    // callback only sends the next request, from inside the client's own call.
    EXPECT_THAT(heard, testing::ElementsAre("second"));
}

} // namespace
} // namespace Bramblewick
