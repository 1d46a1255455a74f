/*
 * Runs requests on one worker thread with curl's multi interface and hands each answer back
 * through a future. Send wraps a request in a Transfer and gives it to the Courier, whose lock
 * guards the waiting list. The worker prepares the transfer, moves it to the running list and
 * finishes it when curl reports it done. The running list belongs to the worker until the
 * destructor has joined it.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/RunLocal.h"

namespace engine::http {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 8;
constexpr long MOST_CONNECTIONS = 8;
constexpr long FIRST_SUCCESS_STATUS = 200, FIRST_STATUS_AFTER_SUCCESS = 300;
constexpr int LONGEST_SLEEP_MS = 60'000;

std::string HeaderLine(const std::string& name, const std::string& value) {
    // A semicolon is how curl is told to send a header with no value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    // A value may have come from the network, and must not begin a header of its own.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

/// One request, from being asked for to its answer.
class Transfer {
public:
    explicit Transfer(Request request) : _request(std::move(request)) {}

    std::future<Response> Outcome() { return _outcome.get_future(); }
    CURL* Handle() const { return _handle.get(); }

    // Runs once the transfer sits in the Courier's list: curl is given the address of this object
    // and of its body, so it must not move afterwards.
    void Prepare() {
        _handle.reset(curl_easy_init());
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // A request that starts on https cannot be redirected down to http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https") ? "https" : PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        // Otherwise a 301, 302 or 303 turns a POST into a GET without its body, which a moved service would take.
        Set(CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(_request.largestReply));
        Set(CURLOPT_TIMEOUT, long(_request.timeoutSeconds));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (_request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.body->size()));
            // curl does not copy these bytes; `_request` keeps them alive. The explicit size lets
            // a body contain zero bytes.
            Set(CURLOPT_POSTFIELDS, _request.body->c_str());
        }
        for (const auto& [name, value] : _request.headers) {
            // Appending returns the head of the list, so ownership is given up for the call and
            // taken back from its result.
            _headers.reset(curl_slist_append(_headers.release(), HeaderLine(name, value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    // A transfer may come here or to Fail only once, as setting a promise twice throws.
    void Finish(CURLcode result) {
        // The flag is tested first, because a refusal by Receive arrives as a mere write error.
        if (_isTooLong || result == CURLE_FILESIZE_EXCEEDED) {
            return Fail(fmt::format("Reply longer than {} bytes", _request.largestReply));
        }
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        // A redirect that was not followed, or a 304, delivered nothing.
        if (status < FIRST_SUCCESS_STATUS || status >= FIRST_STATUS_AFTER_SUCCESS) {
            curl_off_t retryAfter = 0;
            curl_easy_getinfo(Handle(), CURLINFO_RETRY_AFTER, &retryAfter);
            return Fail(fmt::format("HTTP {}", status), std::max<std::int64_t>(retryAfter, 0));
        }
        _outcome.set_value({.isSuccess = true, .body = std::move(_received)});
    }

    void Fail(std::string error, std::int64_t retryAfterSeconds = 0) {
        _outcome.set_value({.error = std::move(error), .retryAfterSeconds = retryAfterSeconds});
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A reply without a length is only seen to be too long as it comes.
        if (transfer._received.size() + count > transfer._request.largestReply) {
            transfer._isTooLong = true;
            transfer._received = {};
            return CURL_WRITEFUNC_ERROR;
        }
        transfer._received.append(bytes, count);
        return count;
    }

    Request _request;
    std::string _received;
    bool _isTooLong = false;
    std::promise<Response> _outcome;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers and body that curl points to still
    // exist.
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{nullptr, curl_easy_cleanup};
};

/// The one thread that drives every transfer. It exists only once there has been something to send.
class Courier {
public:
    Courier() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        curl_multi_setopt(_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, MOST_CONNECTIONS);
        // Started last, since Work uses `_multi` at once.
        _thread = std::jthread(std::bind_front(&Courier::Work, this));
    }

    ~Courier() {
        _thread.request_stop();
        // The worker may be asleep in its poll for up to a minute, and would not see the stop
        // request until then.
        curl_multi_wakeup(_multi);
        _thread.join();
        // Touching `_running` is allowed only after the join. Transfers left here or in `_waiting`
        // are destroyed unanswered, and reading their futures throws a broken promise.
        for (const Transfer& transfer : _running) curl_multi_remove_handle(_multi, transfer.Handle());
        curl_multi_cleanup(_multi);
    }

    void Take(Transfer transfer) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(transfer));
        // Counted while the lock is held. Otherwise the worker could finish the transfer and lower
        // the count first, wrapping it below zero.
        ++_unanswered;
        curl_multi_wakeup(_multi);
    }

    std::size_t Unanswered() const { return _unanswered; }

private:
    void Work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartWaiting();
            int runningCount = 0;
            curl_multi_perform(_multi, &runningCount);
            FinishDone();
            // A wake-up sent while the worker is busy makes this return at once, so a transfer
            // that arrives after StartWaiting does not sit through the sleep.
            curl_multi_poll(_multi, nullptr, 0, LONGEST_SLEEP_MS, nullptr);
        }
    }

    void StartWaiting() {
        const std::scoped_lock lock(_mutex);
        for (Transfer& transfer : _waiting) {
            transfer.Prepare();
            curl_multi_add_handle(_multi, transfer.Handle());
        }
        // Splicing relinks the nodes without moving the transfers, so the pointers that curl got
        // in Prepare stay good.
        _running.splice(_running.end(), _waiting);
    }

    void FinishDone() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            const auto done = std::ranges::find(_running, message->easy_handle, &Transfer::Handle);
            // The result is read before the handle is removed, since removal invalidates the
            // message.
            done->Finish(message->data.result);
            curl_multi_remove_handle(_multi, done->Handle());
            _running.erase(done);
            // Lowered after the outcome is set: a future can be ready while its request is still
            // counted, but an uncounted request always has its outcome.
            --_unanswered;
        }
    }

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    // Lists, since curl keeps pointers into a transfer.
    std::list<Transfer> _waiting;
    std::list<Transfer> _running;
    std::atomic<std::size_t> _unanswered = 0;
    std::jthread _thread;
};

RunLocal<Courier> courier;

}  // namespace

std::future<Response> Send(Request request) {
    // Checked before the request is moved from.
    const bool isWebAddress = request.url.starts_with("http://") || request.url.starts_with("https://");
    Transfer transfer(std::move(request));
    // Taken before the transfer is moved away; the future stays connected to the promise wherever
    // that goes.
    std::future<Response> outcome = transfer.Outcome();
    if (isWebAddress) {
        courier->Take(std::move(transfer));
    } else {
        // Fails on the spot, without making the Courier or being counted.
        transfer.Fail("No http or https address");
    }
    return outcome;
}

std::size_t Unanswered() {
    // Asking must not make the Courier, which would start its thread.
    return courier.IsMade() ? courier->Unanswered() : 0;
}

std::string Escape(std::string_view text, std::string_view kept) {
    constexpr std::string_view UNRESERVED_MARKS = "-._~";
    std::string escaped;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char can hold.
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain =
            (byte < 128 && std::isalnum(byte)) || UNRESERVED_MARKS.find(c) != text.npos || kept.find(c) != text.npos;
        // "a b" becomes "a%20b", and a letter of several bytes is escaped byte by byte: "é"
        // becomes "%C3%A9".
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string Encode(const Fields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // Even an empty name leaves a "=", so the text is empty only before the first field. A
        // query "a b" with page 2 may become "q=a%20b&p=2".
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return encoded;
}

}  // namespace engine::http
