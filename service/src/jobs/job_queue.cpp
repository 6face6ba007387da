/*
 * Runs stored conversion jobs on worker threads and clears out expired ones on a sweeper thread. A
 * job goes from enqueue to the store, is claimed by a worker, converted in its own work folder,
 * and recorded as finished or failed, which wakes those in wait_for_end. The store holds the
 * lasting state, so start can recover jobs cut off by a stop. stopping_ ends the loops and doubles
 * as the cancel flag of running converters, while mutex_ guards the enqueue counter and closes the
 * gaps between checking and waiting.
 */
#include "jobs/job_queue.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/log.h"

namespace quillet::jobs {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxAttempts = 2;
const char* kInterrupted = "The conversion was interrupted twice by a restart of the service. Please try again.";

}  // namespace

JobQueue::JobQueue(store::JobStore& store, const Clock& clock, QueueSettings settings)
    : store_(store), clock_(clock), settings_(std::move(settings)) {}

JobQueue::~JobQueue() { stop(); }

std::string JobQueue::job_folder(const std::string& id) const { return settings_.data_dir + "/jobs/" + id; }

std::string JobQueue::input_path(const store::JobRecord& job) const {
  return job_folder(job.id) + "/input." + job.input_ext;
}

// A kind missing from the table still gets a path, ending in "bin", so run_job can clean up after
// such a job.
std::string JobQueue::result_path(const store::JobRecord& job) const {
  auto kind = find_conversion(job.kind);
  return job_folder(job.id) + "/result." + (kind ? kind->result_ext : "bin");
}

void JobQueue::kill_leftover_converters() {
  // A converter of a service that was killed outright runs with its working folder under
  // work/ as its current folder; nothing else on the machine does.
  std::error_code ec;
  // The cwd links in /proc show resolved paths, so the folder is resolved as well. The slash at
  // the end of the prefix keeps a neighbour such as "work-old" from matching.
  fs::path work = fs::weakly_canonical(settings_.data_dir + "/work", ec);
  std::string prefix = work.string() + "/";
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    std::string pid_text = entry.path().filename().string();
    if (pid_text.find_first_not_of("0123456789") != std::string::npos) continue;
    fs::path cwd = fs::read_symlink(entry.path() / "cwd", ec);
    // A process may have ended since the listing, or its link may be unreadable; both are skipped.
    if (ec || cwd.string().rfind(prefix, 0) != 0) continue;
    ::kill(static_cast<pid_t>(std::stol(pid_text)), SIGKILL);
  }
}

// Leftover converters must die before their folders are removed and their jobs queued again, or an
// old run could write alongside the new one. Recovery comes before the workers start, so it does
// not mistake a freshly claimed job for an interrupted one.
void JobQueue::start() {
  kill_leftover_converters();
  std::error_code ec;
  fs::remove_all(settings_.data_dir + "/work", ec);
  fs::create_directories(settings_.data_dir + "/work", ec);
  fs::create_directories(settings_.data_dir + "/jobs", ec);
  ::chmod((settings_.data_dir + "/work").c_str(), 0700);
  ::chmod((settings_.data_dir + "/jobs").c_str(), 0700);
  int64_t now = clock_.now_seconds();
  auto counts = store_.recover_interrupted(kMaxAttempts, kInterrupted, now, now + settings_.retention_seconds);
  if (counts.requeued + counts.failed > 0)
    log::info("Conversions interrupted by the last stop: " + std::to_string(counts.requeued) + " queued again, " +
              std::to_string(counts.failed) + " failed.");
  if (!network_isolation_available())
    log::warn("Converters cannot be given a private network namespace here; they run with the host's network.");
  // Must be cleared before the threads start, as their loops end as soon as they see it set.
  stopping_ = false;
  for (int i = 0; i < settings_.workers; ++i) workers_.emplace_back([this] { work(); });
  sweeper_ = std::thread([this] { sweep_loop(); });
}

// A repeated call returns early once the workers are gone. The lock is released before joining
// because the threads need it to leave their waits.
void JobQueue::stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && workers_.empty()) return;
    stopping_ = true;
  }
  wake_.notify_all();
  job_ended_.notify_all();
  for (auto& t : workers_)
    if (t.joinable()) t.join();
  workers_.clear();
  if (sweeper_.joinable()) sweeper_.join();
}

// The row is stored before the counter moves, so a worker woken by the new count finds the job in
// the table.
void JobQueue::enqueue(const store::JobRecord& job) {
  store_.add(job);
  {
    std::lock_guard lock(mutex_);
    ++enqueued_;
  }
  wake_.notify_all();
}

// An empty result covers an unknown id, a stop and a passed deadline alike; a failed job is
// returned as a record.
std::optional<store::JobRecord> JobQueue::wait_for_end(const std::string& id, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::unique_lock lock(mutex_);
  for (;;) {
    auto job = store_.find(id);
    if (!job) return std::nullopt;
    if (job->status == store::kJobFinished || job->status == store::kJobFailed) return job;
    if (stopping_ || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    // Also woken now and then, in case another process ends the job.
    job_ended_.wait_for(lock, std::chrono::seconds(1));
  }
}

void JobQueue::discard(const std::string& id) {
  store_.remove(id);
  std::error_code ec;
  fs::remove_all(job_folder(id), ec);
}

void JobQueue::work() {
  while (!stopping_) {
    // Read before looking at the table: a job queued after the look changes it, so the
    // wait below cannot miss it.
    uint64_t enqueued_before = 0;
    {
      std::lock_guard lock(mutex_);
      enqueued_before = enqueued_;
    }
    std::optional<store::JobRecord> job;
    try {
      job = store_.claim_next();
    } catch (const std::exception& e) {
      log::warn(std::string("Could not read the job queue: ") + e.what());
    }
    // A failed read lands here too, so the worker pauses for up to idle_recheck instead of
    // retrying in a tight loop.
    if (!job) {
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, settings_.idle_recheck,
                     [&] { return stopping_.load() || enqueued_ != enqueued_before; });
      continue;
    }
    run_job(*job);
  }
}

void JobQueue::run_job(const store::JobRecord& job) {
  auto kind = find_conversion(job.kind);
  const std::string work_dir = settings_.data_dir + "/work/" + job.id;
  std::error_code ec;
  // An interrupted earlier attempt used the same folder name, and its files must not mix with this
  // run's output.
  fs::remove_all(work_dir, ec);
  fs::create_directories(work_dir, ec);
  ::chmod(work_dir.c_str(), 0700);
  ConversionOutcome outcome;
  if (!kind) {
    outcome.error = "This conversion is not available.";
  } else {
    ConverterSettings cs{settings_.limits, settings_.ocr_languages, &stopping_, settings_.layout_program};
    try {
      outcome = run_conversion(*kind, input_path(job), work_dir, result_path(job), cs);
    } catch (const std::exception& e) {
      log::warn(std::string("Conversion failed: ") + e.what());
      outcome.error = "The conversion failed on the service. Please try again.";
    }
  }
  fs::remove_all(work_dir, ec);
  // Stopped by the service's own stop: left "started", to be run again at the next start.
  if (outcome.cancelled || stopping_) return;
  int64_t now = clock_.now_seconds();
  int64_t expires = now + settings_.retention_seconds;
  // The result is in place before the job is marked finished, so a waiter that sees that status
  // can open it. With now at 1000 and retention at 3600, the job expires at 4600.
  if (outcome.error.empty()) {
    store_.finish(job.id, now, expires);
  } else {
    // A conversion may fail after writing part of its result, so that is removed before the
    // failure is recorded.
    fs::remove(result_path(job), ec);
    store_.fail(job.id, outcome.error, now, expires);
    log::info("Conversion " + job.kind + " failed: " + outcome.error);
  }
  // The upload is not needed once the job has ended.
  fs::remove(input_path(job), ec);
  {
    // Empty on purpose: wait_for_end holds this lock from its look at the store until it waits, so
    // passing through it keeps the notification from falling in between.
    std::lock_guard lock(mutex_);
  }
  job_ended_.notify_all();
}

void JobQueue::sweep() {
  int64_t now = clock_.now_seconds();
  for (const auto& id : store_.expired(now)) discard(id);
  store_.forget_keys_before(now - settings_.idempotency_seconds);
}

// Sweeps once at start, then about every five seconds. The lock is dropped during the sweep so
// that slow file and database work does not hold up the workers. The wait tests only stopping_, so
// the wake-ups sent by enqueue do not bring a sweep forward.
void JobQueue::sweep_loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    lock.unlock();
    try {
      sweep();
    } catch (const std::exception& e) {
      log::warn(std::string("Could not remove old conversions: ") + e.what());
    }
    lock.lock();
    wake_.wait_for(lock, std::chrono::seconds(5), [this] { return stopping_.load(); });
  }
}

}  // namespace quillet::jobs
