#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

/// An HTTP server on 127.0.0.1 that notes what arrives and answers as it is told.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string body;
        /// Of the query or the form.
        std::map<std::string, std::string> fields;
        /// As the server's library reads them, which leaves out a header without a value.
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Sent in pieces, without a length.
        bool isChunked = false;
        /// How long the answer takes to begin.
        std::chrono::milliseconds delay{0};
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    /// A path that has no answer gives 404.
    void Answer(const std::string& path, int status, std::string body = "");
    void Answer(const std::string& path, Reply reply);
    /// While it stalls, requests are noted but not answered.
    void SetStalling(bool isStalling);
    std::vector<Request> Received(const std::string& path);

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;

    std::mutex _mutex;
    std::condition_variable _released;
    bool _isStalling = false;
    std::map<std::string, Reply> _answers;
    std::map<std::string, std::vector<Request>> _received;
};

}  // namespace test
