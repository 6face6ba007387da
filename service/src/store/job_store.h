#pragma once
// Conversion jobs and the idempotency keys that point at them. The queue claims work from
// here, so a restart finds every job where it was left.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/sqlite_db.h"

namespace quillet::store {

// The status words the app reads.
inline constexpr const char* kJobQueued = "queued";
inline constexpr const char* kJobStarted = "started";
inline constexpr const char* kJobFinished = "finished";
inline constexpr const char* kJobFailed = "failed";

struct JobRecord {
  std::string id;
  int64_t user_id = 0;
  std::string kind;        // the conversion's name, e.g. "pdf-to-text"
  std::string input_name;  // the uploaded file's name, for the result's name
  std::string input_ext;   // lower case, without the dot
  std::string status;
  std::string error;
  int64_t attempts = 0;
  int64_t created_at = 0;
  int64_t ended_at = 0;
  int64_t expires_at = 0;
};

struct RecoveryCounts {
  int requeued = 0;
  int failed = 0;
};

class JobStore {
public:
  explicit JobStore(Db& db) : db_(db) {}
  void add(const JobRecord& job);
  std::optional<JobRecord> find(const std::string& id);
  // Marks the oldest queued job started and counts the attempt; nothing when none waits.
  std::optional<JobRecord> claim_next();
  void finish(const std::string& id, int64_t now, int64_t expires_at);
  void fail(const std::string& id, const std::string& error, int64_t now, int64_t expires_at);
  // At start: jobs left "started" by a stopped service go back to the queue while they have
  // attempts left, and fail otherwise.
  RecoveryCounts recover_interrupted(int max_attempts, const std::string& error, int64_t now, int64_t expires_at);
  // Jobs whose results are past keeping.
  std::vector<std::string> expired(int64_t now);
  void remove(const std::string& id);

  // The job an idempotency key already names (keys older than `since` are ignored).
  struct KeyedJob {
    std::string kind, job_id;
  };
  std::optional<KeyedJob> job_for_key(int64_t user_id, const std::string& key, int64_t since);
  void remember_key(int64_t user_id, const std::string& key, const std::string& kind, const std::string& job_id,
                    int64_t now);
  void forget_keys_before(int64_t before);

private:
  Db& db_;
};

}  // namespace quillet::store
