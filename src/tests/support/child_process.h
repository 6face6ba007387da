#pragma once
// Another program run by a test (found on PATH): its input is a pipe the test holds open,
// its output and errors go to files. The process is killed and reaped when the object goes.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quillet::testing {

class ChildProcess {
public:
    // nullopt when the program cannot be started (for example, it is not installed).
    static std::optional<ChildProcess> start(const std::vector<std::string>& argv, const std::string& stdout_path,
                                             const std::string& stderr_path);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status (or 128 + signal) once the process has ended; nullopt while it still
    // runs after `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit);

private:
    ChildProcess(pid_t pid, int stdin_fd) : pid_(pid), stdin_fd_(stdin_fd) {}

    pid_t pid_ = -1;
    int stdin_fd_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end; its exit status, or nullopt when it could not be started or
// did not end within `limit`.
std::optional<int> run_program(const std::vector<std::string>& argv, const std::string& output_path,
                               std::chrono::milliseconds limit);

}  // namespace quillet::testing
