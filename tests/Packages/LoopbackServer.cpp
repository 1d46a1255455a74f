/*
 * Runs a small HTTP server on this machine for tests of network code. A test sets replies by path,
 * sends requests to Url and reads back what arrived. Requests are handled on the server's own
 * threads, so the replies, the records and the stalling flag are shared under one mutex. While
 * stalling is on, requests are recorded but get no answer until it is turned off.
 */
#include "tests/Packages/LoopbackServer.h"

#include <httplib.h>

namespace test {

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
    // A proxy named in the environment must not get these requests.
    [[maybe_unused]] static const int bypass = ::setenv("no_proxy", "127.0.0.1", 1);

    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        // Recorded before the wait, so a test can see a request that is still being held.
        _received[request.path].push_back({request.method,
                                           request.body,
                                           {request.params.begin(), request.params.end()},
                                           {request.headers.begin(), request.headers.end()}});
        // The wait lets go of the mutex, so Answer and SetStalling can still get in.
        _released.wait(lock, [this] { return !_isStalling; });
        // Looked up after the wait, so a reply set during the stall is used. It is copied because
        // it is needed after the lock is gone. An unknown path gets 404.
        const Reply reply = _answers.try_emplace(request.path, Reply{.status = 404}).first->second;
        // Otherwise one slow reply would hold up the other requests and the test.
        lock.unlock();
        std::this_thread::sleep_for(reply.delay);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (!reply.isChunked) return response.set_content(reply.body, "text/plain");
        // The body is copied into the provider, which runs after this handler has returned.
        response.set_chunked_content_provider("text/plain", [body = reply.body](std::size_t, httplib::DataSink& sink) {
            constexpr std::size_t PIECE = 64 << 10;
            for (std::size_t at = 0; at < body.size(); at += PIECE) {
                // A body of 150,000 bytes goes out as 65,536, 65,536 and 18,928.
                if (!sink.write(body.data() + at, std::min(PIECE, body.size() - at))) return false;
            }
            sink.done();
            return true;
        });
    };
    _server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Bound before the thread starts, so the port is known when the constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port < 0) throw std::runtime_error("Cannot listen on 127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Held requests must be released first, or their handlers would never end and the join would
    // hang.
    SetStalling(false);
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::Answer(const std::string& path, int status, std::string body) {
    Answer(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = std::move(reply);
}

void LoopbackServer::SetStalling(bool isStalling) {
    const std::scoped_lock lock(_mutex);
    _isStalling = isStalling;
    _released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Received(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    // Returns a copy, as new requests may change the list once the lock is released. A path never
    // asked for gives an empty list.
    return _received[path];
}

}  // namespace test
