/*
 * Accepts loopback connections on one thread and serves each on a thread of its own, which reads a
 * request, records it and then answers or waits for the client to leave. Sockets, requests and
 * hang-up times are shared under one mutex, and a condition variable wakes tests waiting for them.
 * Shutdown sets a flag and shuts the sockets down, so that blocked calls return and the threads
 * can be joined.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quillet::testing {
namespace {

// Caps the body length that is waited for; a connection may send twice this, head included, before
// reading stops.
constexpr std::size_t kMaxRequestBytes = 1 << 16;

bool same_name(std::string_view a, std::string_view b) {
    // Passing both ends makes names of different length unequal. The casts matter because tolower
    // is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The request line and headers of `head` (without its closing blank line).
RecordedRequest parse_head(std::string_view head) {
    RecordedRequest request;
    std::size_t start = 0;
    bool first = true;
    // For "GET / HTTP/1.1\r\nHost: a" (23 characters) the lines start at 0 and 16. The next start
    // is 25, past the end, which stops the loop.
    while (start <= head.size()) {
        std::size_t end = head.find("\r\n", start);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view line = head.substr(start, end - start);
        if (first) {
            request.request_line = std::string(line);
            first = false;
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(trim(line.substr(colon + 1))));
        }
        start = end + 2;
    }
    return request;
}

// A missing or unreadable length counts as no body, and a number too big for stoul, which throws,
// does as well.
std::size_t content_length(const RecordedRequest& request) {
    const auto value = request.header("Content-Length");
    if (!value) return 0;
    try {
        return std::min<std::size_t>(std::stoul(*value), kMaxRequestBytes);
    } catch (...) {
        return 0;
    }
}

// Port 0 lets the kernel pick a free one, which bound_port then reads back. The caller owns the
// returned descriptor.
int bind_loopback(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    return fd;
}

unsigned short bound_port(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("getsockname failed");
    return ntohs(address.sin_port);
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (same_name(key, name)) return value;
    return std::nullopt;
}

LocalHttpServer::LocalHttpServer(Behaviour behaviour, std::string answer)
    : behaviour_(behaviour), answer_(std::move(answer)) {
    listener_ = bind_loopback(0);
    port_ = bound_port(listener_);
    if (::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen failed");
    }
    // Started last, when the socket is listening and the port is known, so a client may connect as
    // soon as the constructor returns.
    acceptor_ = std::thread([this] { accept_loop(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // The flag is set before any socket is shut down, so threads woken by the shutdown see it.
        // The lock is released before the joins, because the threads need it to finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const int client : clients_) ::shutdown(client, SHUT_RDWR);
    }
    ::shutdown(listener_, SHUT_RDWR);  // wakes accept()
    acceptor_.join();
    ::close(listener_);
    // No new client threads can appear once the acceptor has ended.
    for (auto& thread : client_threads_) thread.join();
}

std::string LocalHttpServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LocalHttpServer::accept_loop() {
    for (;;) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // Taken before looking at stopping_, so a connection is either registered in time for the
        // destructor to shut it down or closed right here.
        std::lock_guard lock(mutex_);
        if (stopping_) {
            if (client >= 0) ::close(client);
            return;
        }
        if (client < 0) continue;
        clients_.push_back(client);
        client_threads_.emplace_back([this, client] { serve(client); });
    }
}

// Runs on the connection's own thread and closes the socket itself at the end.
void LocalHttpServer::serve(int client) {
    std::string received;
    std::optional<RecordedRequest> request;
    std::size_t body_start = 0;
    bool peer_closed = false;
    char chunk[4096];

    for (;;) {
        // With a head of 100 bytes, blank line included, and Content-Length 5, reading stops once
        // 105 bytes are in.
        if (request && received.size() - body_start >= content_length(*request)) break;
        const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
        // Zero means that the client closed and a negative value is an error; both count as the
        // client being gone.
        if (n <= 0) {
            peer_closed = true;
            break;
        }
        received.append(chunk, static_cast<std::size_t>(n));
        if (received.size() > 2 * kMaxRequestBytes) break;
        if (!request) {
            // Searches all that has arrived, since the blank line may be split between two reads.
            const auto head_end = received.find("\r\n\r\n");
            if (head_end == std::string::npos) continue;
            request = parse_head(std::string_view(received).substr(0, head_end));
            body_start = head_end + 4;
        }
    }

    if (request) {
        // Bytes beyond Content-Length are left out of the body.
        request->body = received.substr(std::min(body_start, received.size()), content_length(*request));
        // Held only for this block, so that sending or waiting below does not block the other
        // connections.
        std::lock_guard lock(mutex_);
        requests_.push_back(*request);
        changed_.notify_all();
    }
    // MSG_NOSIGNAL turns a write to a vanished client into an error rather than a SIGPIPE that
    // would end the test program. Shutting down the write side marks the end of the reply.
    if (behaviour_ == Behaviour::Answer && !peer_closed) {
        ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        ::shutdown(client, SHUT_WR);
    } else if (behaviour_ == Behaviour::Silent && !peer_closed) {
        // Discards whatever else arrives. This has no time limit of its own; the client's leaving
        // or the destructor's shutdown ends it.
        while (::recv(client, chunk, sizeof chunk, 0) > 0) {
        }
        peer_closed = true;
    }

    std::lock_guard lock(mutex_);
    // Connections ended by the destructor are not the client's doing, so they are not noted.
    if (peer_closed && !stopping_) {
        hangups_.push_back(Clock::now());
        changed_.notify_all();
    }
    // Removed before the close and under the same lock: the number may be reused at once, and the
    // destructor must not shut down a stranger's socket.
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
    ::close(client);
}

// Returns a copy made under the lock. It may hold more than `count` requests, or fewer after a
// timeout.
std::vector<RecordedRequest> LocalHttpServer::wait_for_requests(std::size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
    return requests_;
}

std::vector<LocalHttpServer::Clock::time_point> LocalHttpServer::wait_for_hangups(std::size_t count,
                                                                                  std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so hang-ups that came earlier are not missed.
    changed_.wait_for(lock, limit, [&] { return hangups_.size() >= count; });
    return hangups_;
}

unsigned short unused_local_port() {
    const int fd = bind_loopback(0);
    const unsigned short port = bound_port(fd);
    ::close(fd);
    return port;
}

}  // namespace quillet::testing
