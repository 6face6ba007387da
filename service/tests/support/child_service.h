#pragma once
// The service binary run as a child process: for the admin commands and for the test that
// kills the service in the middle of an upload.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillet::testing {

struct CommandResult {
  int exit_code = -1;
  std::string out, err;
};

// Runs the binary with `args` and QUILLET_* variables from `env`, writing `input` to its stdin.
CommandResult run_service_command(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                                  const std::string& input);

class ChildService {
public:
  // Starts `quillet-service serve` and waits for its "listening on" line.
  explicit ChildService(const std::map<std::string, std::string>& env);
  ~ChildService();
  int port() const { return port_; }
  void kill_now();  // SIGKILL, as a crash would
  // SIGTERM, as a service manager stops it: its exit code, or nothing if it had not ended
  // within `limit` (it is then killed, so no test hangs on it).
  std::optional<int> stop_within(std::chrono::milliseconds limit);

private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace quillet::testing
