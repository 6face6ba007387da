/*
 * Starts a program with its input on a pipe and its output in files, then polls for its end. A
 * ChildProcess owns both the process and the write end of the pipe until it is destroyed or moved
 * from. The exit status is kept once collected, because the system hands it out only once.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace quillet::testing {
namespace {

// Follows the shell's convention: exit code 3 stays 3, and death by SIGKILL (9) becomes 137.
int decode_status(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

}  // namespace

std::optional<ChildProcess> ChildProcess::start(const std::vector<std::string>& argv, const std::string& stdout_path,
                                                const std::string& stderr_path) {
    if (argv.empty()) return std::nullopt;
    int input[2];
    // Close-on-exec keeps the child from inheriting the pipe's write end, which would stop it from
    // ever seeing the end of its input. The dup2 copy on standard input does not carry the flag.
    if (::pipe2(input, O_CLOEXEC) != 0) return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = -1;
    // Returns an error number instead of setting errno; the argument strings only need to last for
    // this call.
    const int failed = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (failed != 0) {
        ::close(input[1]);
        return std::nullopt;
    }
    return ChildProcess(pid, input[1]);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), stdin_fd_(other.stdin_fd_), status_(other.status_) {
    // The emptied source then neither kills the process nor closes the pipe in its destructor.
    other.pid_ = -1;
    other.stdin_fd_ = -1;
}

ChildProcess::~ChildProcess() {
    // A process already reaped is left alone, since its pid may belong to another one by now.
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
    }
    if (stdin_fd_ >= 0) ::close(stdin_fd_);
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
    if (status_ || pid_ <= 0) return status_;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int raw = 0;
        // WNOHANG gives 0 while the child runs, so even a zero limit checks once.
        const pid_t done = ::waitpid(pid_, &raw, WNOHANG);
        if (done == pid_) {
            status_ = decode_status(raw);
            return status_;
        }
        if (done < 0 || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<int> run_program(const std::vector<std::string>& argv, const std::string& output_path,
                               std::chrono::milliseconds limit) {
    auto child = ChildProcess::start(argv, output_path, output_path + ".err");
    if (!child) return std::nullopt;
    // On a timeout, leaving this scope kills and reaps the child.
    return child->wait(limit);
}

}  // namespace quillet::testing
