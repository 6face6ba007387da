#pragma once
// Starts a converter as a separate process from an argument list (never through a shell),
// fenced in: its own process group, a working folder, a time limit, memory and file-size
// limits, no core files, a minimal environment and, where the kernel allows it, no network.
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace quillet::jobs {

struct ProcessLimits {
  int seconds = 300;
  size_t memory_bytes = size_t{2048} << 20;  // address space
  size_t file_bytes = size_t{1024} << 20;    // largest file it may write
};

struct ProcessResult {
  bool started = false;
  bool timed_out = false;
  bool cancelled = false;
  int exit_code = -1;  // -1 when it ended by a signal
  int signal = 0;
  std::string output;  // the end of what it wrote to standard output and error
  bool ok() const { return started && !timed_out && exit_code == 0; }
};

// Runs argv[0] (an absolute path or a name found in /usr/bin or /bin) in `work_dir`, which
// is also its HOME and TMPDIR. Whatever it leaves running in its process group is killed
// when it ends, runs out of time or `cancel` becomes true (the service is stopping).
ProcessResult run_process(const std::vector<std::string>& argv, const std::string& work_dir,
                          const ProcessLimits& limits, const std::atomic<bool>* cancel = nullptr,
                          const std::vector<std::string>& extra_env = {});

// Whether converters can be cut off from the network here (a private network namespace
// needs the right to create one). Probed once.
bool network_isolation_available();

}  // namespace quillet::jobs
