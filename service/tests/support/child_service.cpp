/*
 * Starts the service binary with fork and exec, and talks to it through pipes and signals. One
 * path runs a command to its end: it feeds stdin, reads both outputs until they close, then reaps
 * the child and returns its exit code. The other keeps a serving child, reads its port from its
 * output, and holds a positive pid only until that child has been reaped.
 */
#include "support/child_service.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <stdexcept>

namespace quillet::testing {
namespace {

pid_t spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, int in_fd, int out_fd,
            int err_fd) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::dup2(in_fd, 0);
  ::dup2(out_fd, 1);
  ::dup2(err_fd, 2);
  // Runs in the child only, so the test's own environment stays as it was; these values replace
  // inherited ones of the same name.
  for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
  std::vector<char*> argv;
  std::string binary = QUILLET_SERVICE_BINARY;
  argv.push_back(binary.data());
  // execv wants writable char pointers, and the copied strings must live until it is called.
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(binary.c_str(), argv.data());
  ::_exit(127);
}

// End of file comes only once every write end is closed, so the caller must close its own copy
// first.
std::string drain(int fd) {
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  return out;
}

}  // namespace

CommandResult run_service_command(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                                  const std::string& input) {
  int in[2], out[2], err[2];
  if (::pipe(in) || ::pipe(out) || ::pipe(err)) throw std::runtime_error("pipe failed");
  pid_t pid = spawn(args, env, in[0], out[1], err[1]);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  (void)!::write(in[1], input.data(), input.size());
  ::close(in[1]);
  CommandResult result;
  result.out = drain(out[0]);
  result.err = drain(err[0]);
  ::close(out[0]);
  ::close(err[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A signal death gives -1; a binary that could not be executed gives 127, from the child's
  // _exit.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

ChildService::ChildService(const std::map<std::string, std::string>& env) {
  int out[2];
  if (::pipe(out)) throw std::runtime_error("pipe failed");
  int devnull = ::open("/dev/null", O_RDWR);
  pid_ = spawn({"serve"}, env, devnull, out[1], devnull);
  ::close(out[1]);
  ::close(devnull);
  std::string seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  static const std::regex line(R"(listening on https?://127\.0\.0\.1:(\d+))");
  std::smatch m;
  while (std::chrono::steady_clock::now() < deadline && !std::regex_search(seen, m, line)) {
    pollfd p{out[0], POLLIN, 0};
    // Waits at most 200 ms at a time, so the deadline is still checked while the child is silent.
    if (::poll(&p, 1, 200) > 0) {
      char buf[512];
      ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      seen.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(out[0]);
  if (!std::regex_search(seen, m, line)) throw std::runtime_error("the service did not start: " + seen);
  port_ = std::stoi(m[1].str());
}

void ChildService::kill_now() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // Once reaped, the pid may be reused by the system, so later calls must not signal it.
    pid_ = -1;
  }
}

std::optional<int> ChildService::stop_within(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  ::kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill_now();
      return std::nullopt;
    }
    ::usleep(5000);
  }
  pid_ = -1;
  // Death by signal follows the shell convention: SIGTERM, 15, gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ChildService::~ChildService() { stop_within(std::chrono::seconds(30)); }

}  // namespace quillet::testing
