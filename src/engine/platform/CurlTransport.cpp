/*
 * Runs HTTP exchanges on libcurl's multi interface without blocking the caller. Start wraps an
 * exchange in a Transfer, which sets up its own easy handle and joins the shared multi handle; the
 * network work happens in Poll. Each Poll steps the sockets, records the results that libcurl
 * reports, takes the ended transfers off the list and only then delivers them. A request that
 * fails during set-up takes the same way out, so its error also arrives in a Poll and not inside
 * Start.
 */
#include "engine/platform/CurlTransport.h"

#include "engine/core/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <list>

namespace Bramblewick {
namespace {

// This is 64 MiB. The size is checked after a block was appended, so the buffer can briefly pass
// it by that block.
constexpr std::size_t MaxResponseBytes = 64 << 20;
constexpr long MaxRedirects = 8;
/// So that a fast download cannot hold up the frame.
constexpr int MaxStepsPerPoll = 8;

// The deleter is a type without state, so each handle frees itself with the right libcurl
// function, and a null one frees nothing.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// A line break would let a value add headers of its own.
bool HasLineBreak(const HttpHeaders& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

bool IsOnThisMachine(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0);
    const Handle<char, curl_free> owned(text);
    // A URL that cannot be parsed leaves the text null and counts as another machine. libcurl
    // gives an IPv6 host with its brackets.
    const std::string_view host = text ? text : "";
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

/// One exchange and all that libcurl needs to stay in place while it runs.
class Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange) : _multi(multi), _exchange(std::move(exchange)) {
        const HttpRequest& request = _exchange->Request();
        if (HasLineBreak(request.Headers)) {
            Fail("A request header contains a line break");
            return;
        }
        SetDestination(request);
        SetHeaders(request);
        SetBody(request);
        SetReceivers();
        if (const CURLMcode code = curl_multi_add_handle(_multi, _easy.get()); code != CURLM_OK) {
            Fail(curl_multi_strerror(code));
        }
    }

    // Detaches the handle, which also breaks off a transfer still running, before the members that
    // libcurl points into are destroyed.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Owns(const CURL* easy) const { return _easy.get() == easy; }
    // An exchange may also be done before libcurl is; its transfer is then dropped at the next
    // Poll.
    bool HasEnded() const { return _hasEnded || _exchange->IsDone(); }

    void End(CURLcode result) {
        if (result != CURLE_OK) {
            // The buffer holds libcurl's more detailed message, but it can stay blank; the general
            // text for the code then stands in.
            Fail(_errorText.front() ? _errorText.data() : curl_easy_strerror(result));
            return;
        }
        // A status such as 404 arrives here too, as a normal response with its body, because
        // libcurl reports only failed transfers as errors.
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        // The -1 picks the last request, so after redirects only the final answer's headers are
        // kept.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));) {
            _response.Headers.emplace_back(header->name, header->value);
        }
        _hasEnded = true;
    }

    void Deliver() { _exchange->Complete(std::move(_response)); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void Fail(std::string reason) {
        // Replaces the whole response, so a partly received body is dropped.
        _response = {.Error = std::move(reason)};
        _hasEnded = true;
    }

    void SetDestination(const HttpRequest& request) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, static_cast<long>(request.FollowRedirects));
        // A request that starts on https may not be redirected to plain http; one that starts on
        // http may go to either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Text::ToLower(request.Url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // libcurl takes 0 as no time limit, so a timeout that comes out as 0 or less becomes 1 ms.
        Set(CURLOPT_TIMEOUT_MS, std::max(ClampCast<long>(request.Timeout.TotalMilliseconds()), 1L));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a transfer waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (IsOnThisMachine(request.Url)) {
            Set(CURLOPT_PROXY, "");
        }
    }

    void SetHeaders(const HttpRequest& request) {
        const auto add = [this](const std::string& line) {
            // Appending returns the same head once the list has one. Without the release, reset
            // would free the list that was just extended.
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        };
        bool hasType = false;
        for (const auto& [name, value] : request.Headers) {
            // libcurl sends "Name;" as a header without a value, whereas "Name:" would remove the
            // header.
            add(value.empty() ? name + ';' : name + ": " + value);
            hasType |= Text::EqualsIgnoreCase(name, "Content-Type");
        }
        // libcurl would otherwise label the body as a URL-encoded form. For a multipart form it
        // writes the type itself, with the boundary.
        if (request.Method == HttpMethod::Post && request.Form.empty() && !hasType) {
            add("Content-Type: application/octet-stream");
        }
        // Saves the round trip in which libcurl would ask leave to send a large body.
        add("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void SetBody(const HttpRequest& request) {
        if (request.Method != HttpMethod::Post) {
            return;
        }
        if (request.Form.empty()) {
            // The explicit size lets the body contain zero bytes. libcurl does not copy these
            // bytes, so they must stay in place until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
            return;
        }
        _form.reset(curl_mime_init(_easy.get()));
        for (const HttpFormPart& field : request.Form) {
            curl_mimepart* part = curl_mime_addpart(_form.get());
            curl_mime_name(part, field.Name.c_str());
            curl_mime_data(part, field.Data.data(), field.Data.size());
            curl_mime_filename(part, field.FileName ? field.FileName->c_str() : nullptr);
            curl_mime_type(part, field.ContentType.empty() ? nullptr : field.ContentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, _form.get());
    }

    void SetReceivers() {
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEDATA, &_response.Body);
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* target) {
                std::string& body = *static_cast<std::string*>(target);
                // Returning a count other than the one received makes libcurl abort, and End then
                // turns the transfer into a failure.
                return body.append(bytes, count).size() > MaxResponseBytes ? std::size_t{0} : count;
            });
    }

    CURLM* _multi;
    std::shared_ptr<HttpExchange> _exchange;
    HttpResponse _response;
    bool _hasEnded = false;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<curl_mime, curl_mime_free> _form;
    // Declared last so that it is destroyed first, while the form, headers and buffers it refers
    // to still exist.
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

class CurlTransport : public IHttpTransport {
public:
    void Start(std::shared_ptr<HttpExchange> exchange) override {
        _transfers.emplace_back(_multi.get(), std::move(exchange));
    }

    void Poll() override {
        if (_transfers.empty()) {
            return;
        }
        Advance();
        for (Transfer& transfer : TakeEnded()) {
            transfer.Deliver();
        }
    }

private:
    /// Goes on while a socket is ready. With one step per frame, a long frame would fall between connecting and
    /// sending, and the server would hang up on the silent connection.
    void StepWhileReady() {
        int ready = 1;
        for (int step = 0, running = 0; step < MaxStepsPerPoll && ready > 0; ++step) {
            curl_multi_perform(_multi.get(), &running);
            // A wait of zero milliseconds only asks whether a socket is ready; if none is, the
            // loop ends until the next Poll.
            ready = 0;
            curl_multi_wait(_multi.get(), nullptr, 0, 0, &ready);
        }
    }

    void Advance() {
        StepWhileReady();
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining)) {
            const auto transfer =
                std::ranges::find_if(_transfers, [&](const Transfer& t) { return t.Owns(message->easy_handle); });
            if (message->msg == CURLMSG_DONE && transfer != _transfers.end()) {
                transfer->End(message->data.result);
            }
        }
    }

    /// Takes them out before any callback runs, since a callback may start new transfers.
    std::list<Transfer> TakeEnded() {
        std::list<Transfer> ended;
        for (auto next = _transfers.begin(); next != _transfers.end();) {
            // The iterator moves on before the splice, because afterwards the node belongs to the
            // other list.
            if (const auto transfer = next++; transfer->HasEnded()) {
                ended.splice(ended.end(), _transfers, transfer);
            }
        }
        return ended;
    }

    // Declared before the transfers, so that it outlives them and they can still detach from it.
    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    // A list, because libcurl holds pointers into each Transfer; splicing passes on the nodes
    // without moving their contents.
    std::list<Transfer> _transfers;
};

} // namespace

std::shared_ptr<IHttpTransport> MakeCurlTransport() {
    // Runs once, before the first multi handle is made. The result is remembered, so after a
    // failure every later call throws as well.
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (startUp != CURLE_OK) {
        throw std::runtime_error(std::string("Cannot start the HTTP client: ") + curl_easy_strerror(startUp));
    }
    return std::make_shared<CurlTransport>();
}

} // namespace Bramblewick
