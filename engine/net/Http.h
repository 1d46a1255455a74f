#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {

/// Names and values, of headers, a form or a query.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string url;
    Fields headers;
    /// With a body, even an empty one, it is a POST; without, a GET.
    std::optional<std::string> body;
    /// For the whole exchange; 0 waits for ever.
    int timeoutSeconds = 0;
    /// A longer reply is cut off, and the request has failed.
    std::size_t largestReply = std::size_t(1) << 20;
};

struct Response {
    /// Only for a 2xx status.
    bool isSuccess = false;
    std::string body;
    /// Why it failed. It never quotes the request, which may hold secrets.
    std::string error;
    /// How long the server asked to be left alone, by a Retry-After header; 0 when it did not say.
    std::int64_t retryAfterSeconds = 0;
};

/// Returns at once. The request goes on while the game is in the background, and is dropped when the engine ends.
/// Only http and https are spoken: any other address has failed by the time this returns, without a connection.
/// A redirect is followed with the same method and body.
std::future<Response> Send(Request request);
/// How many requests that were sent have no outcome yet.
std::size_t Unanswered();

/// Percent-encodes all but letters, digits, `-._~` and the characters in `kept`.
std::string Escape(std::string_view text, std::string_view kept = "");
/// As the body of a form, or as a query.
std::string Encode(const Fields& fields);

}  // namespace engine::http
