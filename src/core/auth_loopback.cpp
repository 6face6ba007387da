#include "auth_loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <memory>
#include <thread>
#include <utility>

#include "loopback_page.h"
#include "loopback_request.h"
#include "unique_fd.h"

namespace quillet::core {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<unsigned char, 4> kStopSignal = {0x01, 0x03, 0x03, 0x07};

enum class Outcome { KeepServing, Stop };

bool starts_with_stop_signal(const std::string& bytes) {
    if (bytes.size() < kStopSignal.size()) return false;
    for (std::size_t i = 0; i < kStopSignal.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != kStopSignal[i]) return false;
    return true;
}

// Reads until the end of the request's head, the byte limit, the time limit, the stop
// signal or the peer's end, whichever comes first. What was read so far is returned.
std::string read_request_head(int fd, const LoopbackLimits& limits) {
    std::string bytes;
    const auto deadline = Clock::now() + limits.read_time_limit;
    char chunk[1024];
    while (bytes.size() < limits.max_request_bytes) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        const std::size_t room = std::min(sizeof chunk, limits.max_request_bytes - bytes.size());
        const ssize_t got = ::recv(fd, chunk, room, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (starts_with_stop_signal(bytes) || has_end_of_headers(bytes)) break;
    }
    return bytes;
}

void write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;  // the browser went away: nothing to do about it
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void answer(int fd, std::string_view status_line, std::string_view body) {
    std::string response(status_line);
    response += "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    response += body;
    write_all(fd, response);
}

class Listener {
public:
    Listener(UniqueFd socket, int port, LoopbackCallback on_callback, LoopbackLimits limits)
        : socket_(std::move(socket)), port_(port), on_callback_(std::move(on_callback)), limits_(limits) {}

    void run() {
        for (;;) {
            UniqueFd client(::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!client.valid()) {
                // Out of descriptors or an aborted connection: skip it, without spinning.
                if (errno != EINTR && errno != ECONNABORTED) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            if (serve(client.get()) == Outcome::Stop) return;  // closes the listening socket
        }
    }

private:
    Outcome serve(int fd) {
        const std::string bytes = read_request_head(fd, limits_);
        if (starts_with_stop_signal(bytes)) return Outcome::Stop;
        const auto request = parse_loopback_request(bytes);
        if (!request) return Outcome::KeepServing;  // incomplete, too long or not HTTP
        if (request->path == "/exit") return Outcome::Stop;

        // A page of another origin may only send the reporting header after a preflight.
        // Its answer grants nothing (no Access-Control-Allow-* headers), so the browser
        // never sends the real request; the preflight itself is never taken as a callback.
        if (request->method == "OPTIONS") {
            answer(fd, "HTTP/1.1 403 Forbidden", "");
            return Outcome::KeepServing;
        }

        if (const auto address = request->header("Full-Url")) {
            if (!address->empty() && on_callback_) {
                try {
                    on_callback_(*address);
                } catch (...) {
                    // The interface simply does not get this address; the listener still ends.
                }
            }
            return Outcome::Stop;
        }

        const auto host = request->header("Host");
        const bool by_name = host && host->size() >= 9 && host->starts_with("localhost");
        const std::string script = reporting_script(by_name ? "localhost" : "127.0.0.1", port_);
        answer(fd, "HTTP/1.1 200 OK", page_with_script(signed_in_page(), script));
        return Outcome::KeepServing;
    }

    UniqueFd socket_;
    int port_;
    LoopbackCallback on_callback_;
    LoopbackLimits limits_;
};

}  // namespace

Result<int> start_auth_loopback(LoopbackCallback on_callback, LoopbackLimits limits) {
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.valid()) return Error{kLoopbackStartError};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from another machine
    address.sin_port = 0;
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return Error{kLoopbackStartError};
    if (::listen(socket.get(), 16) != 0) return Error{kLoopbackStartError};
    socklen_t length = sizeof address;
    if (::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return Error{kLoopbackStartError};
    }
    const int port = ntohs(address.sin_port);
    try {
        auto listener = std::make_shared<Listener>(std::move(socket), port, std::move(on_callback), limits);
        std::thread([listener] { listener->run(); }).detach();
    } catch (...) {
        return Error{kLoopbackStartError};
    }
    return port;
}

}  // namespace quillet::core
