/*
 * Runs one external program until it ends, its deadline passes or it is cancelled, and reports how
 * it ended with the last part of its output. The parent prepares strings and paths, forks and then
 * polls, while the child sets its limits, redirects its descriptors and replaces itself with the
 * program. Output travels through a log file in the working folder, which the parent reads and
 * deletes after killing the process group. Two runs must therefore not share a working folder at
 * the same time.
 */
#include "jobs/process_runner.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace quillet::jobs {
namespace {

constexpr size_t kOutputTail = 4096;

bool try_isolate_network() {
  if (::unshare(CLONE_NEWNET) == 0) return true;
  // Without the right to make a network namespace directly, a user namespace may grant it.
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0;
}

// The pointers lead into the strings of `items`, so that vector must stay alive and unchanged
// until execve. The closing null marks the end of the list for it.
std::vector<char*> c_strings(std::vector<std::string>& items) {
  std::vector<char*> out;
  for (auto& s : items) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

std::string tail_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string all = ss.str();
  return all.size() > kOutputTail ? all.substr(all.size() - kOutputTail) : all;
}

}  // namespace

bool network_isolation_available() {
  // The probe runs in a throwaway child, because unshare would otherwise move the calling thread
  // itself into the new namespace. The static local makes later calls reuse the first answer.
  static const bool available = [] {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(try_isolate_network() ? 0 : 1);
    if (pid < 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return available;
}

ProcessResult run_process(const std::vector<std::string>& argv_in, const std::string& work_dir,
                          const ProcessLimits& limits, const std::atomic<bool>* cancel,
                          const std::vector<std::string>& extra_env) {
  ProcessResult result;
  if (argv_in.empty()) return result;
  // Everything the child needs is prepared before fork: after it, only async-signal-safe calls.
  std::vector<std::string> argv = argv_in;
  std::string program = argv[0];
  if (program.find('/') == std::string::npos)
    program = ::access(("/usr/bin/" + program).c_str(), X_OK) == 0 ? "/usr/bin/" + program : "/bin/" + program;
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + work_dir, "TMPDIR=" + work_dir, "LANG=C.UTF-8",
                                  "LC_ALL=C.UTF-8", "OMP_THREAD_LIMIT=1"};
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  auto c_argv = c_strings(argv);
  auto c_env = c_strings(env);
  const std::string log_path = work_dir + "/.converter-output";
  const bool isolate = network_isolation_available();
  const rlim_t memory = limits.memory_bytes, files = limits.file_bytes;
  // Five seconds above the wall-clock limit, so 300 becomes 305. A single busy thread meets the
  // deadline below first; several threads add up their CPU time and can reach this limit earlier.
  const rlim_t cpu = static_cast<rlim_t>(limits.seconds) + 5;

  pid_t pid = ::fork();
  if (pid < 0) return result;
  if (pid == 0) {
    ::setpgid(0, 0);
    // The server blocks its stop signals in every thread; a converter must still obey them.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // A service killed outright takes its converter with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The child exits with 126 when its setup fails and with 127 when execve returns; the parent
    // turns both into `started = false`.
    if (isolate && !try_isolate_network()) ::_exit(126);
    struct rlimit lim;
    lim = {memory, memory};
    ::setrlimit(RLIMIT_AS, &lim);
    lim = {files, files};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    lim = {cpu, cpu};
    ::setrlimit(RLIMIT_CPU, &lim);
    lim = {0, 0};
    ::setrlimit(RLIMIT_CORE, &lim);
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || ::chdir(work_dir.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    for (int fd = 3; fd < 1024; ++fd) ::close(fd);
    ::execve(program.c_str(), c_argv.data(), c_env.data());
    ::_exit(127);
  }
  ::setpgid(pid, pid);  // also from this side, so the group exists before any kill below
  result.started = true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
  int status = 0;
  auto pause = std::chrono::milliseconds(5);
  for (;;) {
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) break;
    bool cancelled = cancel && cancel->load();
    // A run that is both cancelled and late counts as cancelled only. The negative pid below
    // addresses the whole group, and the blocking wait then reaps the child so that `status` tells
    // how it ended.
    if (cancelled || std::chrono::steady_clock::now() >= deadline) {
      (cancelled ? result.cancelled : result.timed_out) = true;
      ::kill(-pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(pause);
    // The waits grow 5, 10, 20, 40, then stay at 50 ms: short runs are noticed quickly and long
    // ones cost few wake-ups.
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  // Helpers it started and left behind go with it.
  ::kill(-pid, SIGKILL);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  if (result.exit_code == 126 || result.exit_code == 127) result.started = false;
  result.output = tail_of(log_path);
  ::unlink(log_path.c_str());
  return result;
}

}  // namespace quillet::jobs
