#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of host code that makes requests. It records
// what each client sent (request line, headers, body) and either answers or stays silent
// until the client hangs up, noting when it did.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace quillet::testing {

struct RecordedRequest {
    std::string request_line;  // "POST /path HTTP/1.1"
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string body;          // Content-Length bytes after the headers
    // The value of the first header of that name (names compare case-insensitively).
    std::optional<std::string> header(std::string_view name) const;
};

class LocalHttpServer {
public:
    enum class Behaviour {
        Answer,  // reply to each complete request, then close
        Silent,  // accept and read, never reply; wait for the client to hang up
    };
    using Clock = std::chrono::steady_clock;

    explicit LocalHttpServer(Behaviour behaviour,
                             std::string answer = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n"
                                                  "Connection: close\r\n\r\n");
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    unsigned short port() const { return port_; }
    std::string origin() const;  // "http://127.0.0.1:<port>"

    // Every complete request so far, once at least `count` have arrived or `limit` passed.
    std::vector<RecordedRequest> wait_for_requests(std::size_t count, std::chrono::milliseconds limit);
    // When clients hung up (in order), once at least `count` have or `limit` passed.
    std::vector<Clock::time_point> wait_for_hangups(std::size_t count, std::chrono::milliseconds limit);

private:
    void accept_loop();
    void serve(int client);

    Behaviour behaviour_;
    std::string answer_;
    int listener_ = -1;
    unsigned short port_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::vector<int> clients_;
    std::vector<std::thread> client_threads_;
    std::vector<RecordedRequest> requests_;
    std::vector<Clock::time_point> hangups_;
    std::thread acceptor_;
};

// A loopback port that nothing listens on (it was bound and released just now), so that a
// connection to it is refused.
unsigned short unused_local_port();

}  // namespace quillet::testing
