#pragma once
// The conversion workers: a fixed number of threads that claim queued jobs from the job
// table and run them outside any request, a sweeper that deletes results past keeping, and
// waiting for a job's end for the synchronous calls.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/clock.h"
#include "jobs/converters.h"
#include "store/job_store.h"

namespace quillet::jobs {

struct QueueSettings {
  std::string data_dir;
  int workers = 1;
  ProcessLimits limits;
  std::string ocr_languages = "eng";
  std::string layout_program;  // see ConverterSettings
  int64_t retention_seconds = 3600;
  int64_t idempotency_seconds = 24 * 3600;
  // An idle worker also looks at the table this often, for jobs queued by another process
  // (a restart's recovery); jobs queued here wake it at once.
  std::chrono::milliseconds idle_recheck{1000};
};

class JobQueue {
public:
  JobQueue(store::JobStore& store, const Clock& clock, QueueSettings settings);
  ~JobQueue();
  JobQueue(const JobQueue&) = delete;
  JobQueue& operator=(const JobQueue&) = delete;

  // Puts back jobs a stopped service left running, clears its leftovers, starts the threads.
  void start();
  // Stops the converters still running; their jobs stay "started" and run again at the next start.
  void stop();

  // Where a job's upload and result live (a folder per job).
  std::string job_folder(const std::string& id) const;
  std::string input_path(const store::JobRecord& job) const;
  std::string result_path(const store::JobRecord& job) const;

  // Records a job whose input is already in its folder and wakes a worker.
  void enqueue(const store::JobRecord& job);
  // The job once it has finished or failed; nothing if it is gone or `limit` passes first.
  std::optional<store::JobRecord> wait_for_end(const std::string& id, std::chrono::seconds limit);
  // Deletes a job's row and files (the synchronous calls' jobs, once answered).
  void discard(const std::string& id);
  // Deletes results past keeping and idempotency keys past their window.
  void sweep();

  const QueueSettings& settings() const { return settings_; }
  // Serialises "look up a key, else create a job under it".
  std::mutex& key_mutex() { return key_mutex_; }

private:
  void work();
  void sweep_loop();
  void run_job(const store::JobRecord& job);
  void kill_leftover_converters();

  store::JobStore& store_;
  const Clock& clock_;
  QueueSettings settings_;
  std::vector<std::thread> workers_;
  std::thread sweeper_;
  std::mutex mutex_;
  std::condition_variable wake_;      // workers: a job was queued, or stop
  std::condition_variable job_ended_; // waiters of the synchronous calls
  std::atomic<bool> stopping_{false};
  uint64_t enqueued_ = 0;  // guarded by mutex_; tells a waking worker that a job came
  std::mutex key_mutex_;
};

}  // namespace quillet::jobs
