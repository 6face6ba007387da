/*
 * Decides by a file lock whether this process is the first copy, and carries launch messages from
 * later copies to it over a socket. After acquire, a primary holds both the lock and the listening
 * socket and calls accept_launch when that socket is readable; a secondary holds neither and uses
 * just the socket path, in forward. A message is one JSON text per connection, ended by the sender
 * shutting down its writing side. The lock, not the socket file, is the proof of ownership, so the
 * socket is created after the lock is taken and removed before it is released.
 */
#include "single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace quillet::core {
namespace {

// 1,048,576 bytes, checked by the sender before it connects and by the reader as data arrives; a
// message of exactly this size passes.
constexpr std::size_t kMaxMessageBytes = 1 << 20;
constexpr int kAcceptWaitMs = 100;
constexpr int kReadBudgetMs = 1000;
constexpr int kConnectAttempts = 20;
constexpr auto kConnectRetryDelay = std::chrono::milliseconds(50);

void close_if_open(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool fill_address(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // A path that just fills sun_path is refused too, so the zeroed array always keeps a
    // terminating null: with 108 bytes, 107 is the longest path.
    if (path.size() >= sizeof(address.sun_path)) return false;
    path.copy(address.sun_path, path.size());
    return true;
}

bool wait_readable(int fd, int timeout_ms) {
    pollfd watched{fd, POLLIN, 0};
    while (true) {
        const int ready = ::poll(&watched, 1, timeout_ms);
        // A signal is no answer, so the wait starts again.
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

bool peer_is_this_user(int fd) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           length == sizeof credentials && credentials.uid == ::getuid();
}

// Reads until the sender shuts down, within a time budget and a size bound.
std::optional<std::string> read_bounded(int fd) {
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole message: if the first chunk takes 400 ms, about 600 ms remain
    // for the rest. A sender that trickles bytes can't extend it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReadBudgetMs);
    std::string text;
    char chunk[8192];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || !wait_readable(fd, static_cast<int>(left))) return std::nullopt;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return std::nullopt;
        }
        if (got == 0) return text;
        // Tested before appending, so the text never grows past the bound.
        if (text.size() + static_cast<std::size_t>(got) > kMaxMessageBytes) return std::nullopt;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

int connect_with_retries(const sockaddr_un& address) {
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        // Each attempt needs a new socket, since POSIX leaves a socket's state unspecified after a
        // failed connect. Twenty attempts with 50 ms pauses wait about one second.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
        const int error = errno;
        ::close(fd);
        // The running copy may hold the lock but not be listening yet.
        if (error != ENOENT && error != ECONNREFUSED && error != EAGAIN && error != EINTR) return -1;
        std::this_thread::sleep_for(kConnectRetryDelay);
    }
    return -1;
}

bool send_all(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error; otherwise SIGPIPE could end the process.
        // A send may take only part of the text, so the loop goes on from the count sent.
        const ssize_t got = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        sent += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

Result<SingleInstance> SingleInstance::acquire(const std::string& runtime_dir, const std::string& app_id) {
    if (runtime_dir.empty() || app_id.empty() || app_id.find('/') != std::string::npos) {
        return Error{"Invalid single-instance location."};
    }
    SingleInstance instance;
    instance.socket_path_ = runtime_dir + "/" + app_id + ".sock";
    sockaddr_un address{};
    // Checked before the lock file is created, so a path that is too long leaves nothing behind.
    if (!fill_address(instance.socket_path_, address)) return Error{"The runtime folder path is too long."};

    const std::string lock_path = runtime_dir + "/" + app_id + ".lock";
    // An flock lives as long as any copy of its descriptor, so close-on-exec keeps a started child
    // program from holding the lock after this process ends.
    instance.lock_fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (instance.lock_fd_ < 0) return Error{"Could not open the single-instance lock."};

    if (::flock(instance.lock_fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return Error{"Could not take the single-instance lock."};
        close_if_open(instance.lock_fd_);
        instance.role_ = Role::Secondary;
        return instance;
    }

    // Holding the lock proves no running copy owns the socket: a leftover one is stale.
    instance.role_ = Role::Primary;
    ::unlink(instance.socket_path_.c_str());
    // Non-blocking because a client may vanish between poll and accept4; the accept then fails at
    // once and does not hang.
    instance.listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (instance.listen_fd_ < 0 ||
        ::bind(instance.listen_fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return Error{"Could not create the single-instance socket."};
    }
    ::chmod(instance.socket_path_.c_str(), 0600);
    if (::listen(instance.listen_fd_, 8) != 0) return Error{"Could not listen on the single-instance socket."};
    return instance;
}

// The source's descriptors become -1, so its destructor closes nothing and leaves the socket file
// alone.
SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : role_(other.role_),
      lock_fd_(std::exchange(other.lock_fd_, -1)),
      listen_fd_(std::exchange(other.listen_fd_, -1)),
      socket_path_(std::move(other.socket_path_)) {}

SingleInstance& SingleInstance::operator=(SingleInstance&& other) noexcept {
    if (this != &other) {
        // Takes over the current descriptors and releases them through its destructor at the end
        // of this block.
        SingleInstance old(std::move(*this));
        role_ = other.role_;
        lock_fd_ = std::exchange(other.lock_fd_, -1);
        listen_fd_ = std::exchange(other.listen_fd_, -1);
        socket_path_ = std::move(other.socket_path_);
    }
    return *this;
}

SingleInstance::~SingleInstance() {
    if (listen_fd_ >= 0) {
        close_if_open(listen_fd_);
        // Only the lock holder may remove the socket; a later copy takes over cleanly.
        if (role_ == Role::Primary && lock_fd_ >= 0) ::unlink(socket_path_.c_str());
    }
    // Released last: once the lock is free another copy may bind the same path, and removing the
    // socket after that would delete the new one.
    close_if_open(lock_fd_);
}

std::optional<LaunchMessage> SingleInstance::accept_launch() const {
    if (role_ != Role::Primary || listen_fd_ < 0 || !wait_readable(listen_fd_, kAcceptWaitMs)) return std::nullopt;
    int connection = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return std::nullopt;
    std::optional<std::string> text;
    // A peer of another user is closed unread and ends as nullopt, like a message that is late or
    // too large.
    if (peer_is_this_user(connection)) text = read_bounded(connection);
    close_if_open(connection);
    if (!text) return std::nullopt;
    return LaunchMessage::from_json(*text);
}

bool SingleInstance::forward(const LaunchMessage& message) const {
    const std::string text = message.to_json();
    sockaddr_un address{};
    if (text.size() > kMaxMessageBytes || !fill_address(socket_path_, address)) return false;
    int fd = connect_with_retries(address);
    if (fd < 0) return false;
    // Two seconds for each blocked send; when it runs out, send_all sees an error and returns
    // false.
    const timeval send_timeout{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &send_timeout, sizeof send_timeout);
    // The shutdown is what lets read_bounded see the end of the text. True means the bytes were
    // handed over, not that the other side accepted them.
    const bool delivered = send_all(fd, text) && ::shutdown(fd, SHUT_WR) == 0;
    close_if_open(fd);
    return delivered;
}

}  // namespace quillet::core
