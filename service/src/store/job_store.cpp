/*
 * Keeps the conversion queue in the `jobs` table, where a job moves from queued to started and
 * then to finished or failed. `claim_next` hands out work, `finish` and `fail` record the outcome,
 * and `recover_interrupted` deals with jobs that were started but not ended. Ended jobs stay until
 * `expired` lists them and `remove` deletes them. The methods take the connection's non-recursive
 * lock themselves, so none may be called while the caller holds it.
 */
#include "store/job_store.h"

namespace quillet::store {
namespace {
// A string literal, so it joins the WHERE text that follows at compile time; the trailing space
// keeps the two apart. `read_job` reads these columns by position, so change both together.
#define JOB_COLUMNS \
  "SELECT id, user_id, kind, input_name, input_ext, status, error, attempts, created_at, ended_at, expires_at FROM jobs "

JobRecord read_job(const Statement& st) {
  JobRecord j;
  j.id = st.column_text(0);
  j.user_id = st.column_int(1);
  j.kind = st.column_text(2);
  j.input_name = st.column_text(3);
  j.input_ext = st.column_text(4);
  j.status = st.column_text(5);
  j.error = st.column_text(6);
  j.attempts = st.column_int(7);
  j.created_at = st.column_int(8);
  j.ended_at = st.column_int(9);
  j.expires_at = st.column_int(10);
  return j;
}
}  // namespace

// `error`, `attempts`, `ended_at` and `expires_at` are not written: the row starts with the
// table's defaults, whatever the record holds.
void JobStore::add(const JobRecord& j) {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "INSERT INTO jobs (id, user_id, kind, input_name, input_ext, status, created_at) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  st.bind(1, j.id).bind(2, j.user_id).bind(3, j.kind).bind(4, j.input_name).bind(5, j.input_ext).bind(6, j.status)
      .bind(7, j.created_at);
  st.run();
}

std::optional<JobRecord> JobStore::find(const std::string& id) {
  auto lock = db_.lock();
  Statement st(db_.raw(), JOB_COLUMNS "WHERE id = ?1");
  st.bind(1, id);
  if (!st.step()) return std::nullopt;
  return read_job(st);
}

std::optional<JobRecord> JobStore::claim_next() {
  auto lock = db_.lock();
  // Takes SQLite's write lock before the read, so another process can't claim the same job between
  // the SELECT and the UPDATE.
  db_.exec("BEGIN IMMEDIATE");
  try {
    std::optional<JobRecord> job;
    {
      // `rowid` settles ties between jobs created at the same time. The inner block finalizes this
      // statement, which is stepped just once, before the COMMIT.
      Statement st(db_.raw(), JOB_COLUMNS "WHERE status = 'queued' ORDER BY created_at, rowid LIMIT 1");
      if (st.step()) job = read_job(st);
    }
    if (job) {
      Statement up(db_.raw(), "UPDATE jobs SET status = 'started', attempts = attempts + 1 WHERE id = ?1");
      up.bind(1, job->id);
      up.run();
      // The record was read before the UPDATE, so it is brought in line by hand: a row at 0
      // attempts is returned with 1.
      job->status = kJobStarted;
      job->attempts += 1;
    }
    db_.exec("COMMIT");
    return job;
  } catch (...) {
    db_.exec("ROLLBACK");
    throw;
  }
}

// Matches by id whatever the status is; an unknown id changes nothing.
void JobStore::finish(const std::string& id, int64_t now, int64_t expires_at) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE jobs SET status = 'finished', error = '', ended_at = ?2, expires_at = ?3 WHERE id = ?1");
  st.bind(1, id).bind(2, now).bind(3, expires_at);
  st.run();
}

void JobStore::fail(const std::string& id, const std::string& error, int64_t now, int64_t expires_at) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE jobs SET status = 'failed', error = ?2, ended_at = ?3, expires_at = ?4 WHERE id = ?1");
  st.bind(1, id).bind(2, error).bind(3, now).bind(4, expires_at);
  st.run();
}

// Run this before `claim_next` is in use, since it treats every started job as abandoned. The
// failing step must come first, because the second update requeues all that are still started.
// With `max_attempts` 3, a job at 3 attempts fails, while one at 2 is queued again and reaches 3
// at its next claim.
RecoveryCounts JobStore::recover_interrupted(int max_attempts, const std::string& error, int64_t now,
                                             int64_t expires_at) {
  auto lock = db_.lock();
  RecoveryCounts counts;
  {
    Statement st(db_.raw(),
                 "UPDATE jobs SET status = 'failed', error = ?2, ended_at = ?3, expires_at = ?4 "
                 "WHERE status = 'started' AND attempts >= ?1");
    st.bind(1, int64_t{max_attempts}).bind(2, error).bind(3, now).bind(4, expires_at);
    st.run();
    // `changes` reports the latest statement alone, so it is read before the next update runs.
    counts.failed = static_cast<int>(db_.changes());
  }
  {
    Statement st(db_.raw(), "UPDATE jobs SET status = 'queued' WHERE status = 'started'");
    st.run();
    counts.requeued = static_cast<int>(db_.changes());
  }
  return counts;
}

// The status test matters: queued and started jobs still hold the default `expires_at` of 0 and
// would otherwise all count as expired. A job whose `expires_at` equals `now` is included.
std::vector<std::string> JobStore::expired(int64_t now) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "SELECT id FROM jobs WHERE status IN ('finished', 'failed') AND expires_at <= ?1");
  st.bind(1, now);
  std::vector<std::string> ids;
  while (st.step()) ids.push_back(st.column_text(0));
  return ids;
}

// Key rows have no foreign key to `jobs`, so `job_for_key` can still return an id deleted here.
void JobStore::remove(const std::string& id) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "DELETE FROM jobs WHERE id = ?1");
  st.bind(1, id);
  st.run();
}

std::optional<JobStore::KeyedJob> JobStore::job_for_key(int64_t user_id, const std::string& key, int64_t since) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "SELECT kind, job_id FROM idempotency_keys WHERE user_id = ?1 AND key = ?2 AND created_at >= ?3");
  st.bind(1, user_id).bind(2, key).bind(3, since);
  if (!st.step()) return std::nullopt;
  return KeyedJob{st.column_text(0), st.column_text(1)};
}

// The update on conflict has no age test of its own: it replaces a recent key too. Ask
// `job_for_key` first if an existing key should win.
void JobStore::remember_key(int64_t user_id, const std::string& key, const std::string& kind,
                            const std::string& job_id, int64_t now) {
  auto lock = db_.lock();
  // A key older than the window may be used again; it then names the new job.
  Statement st(db_.raw(),
               "INSERT INTO idempotency_keys (user_id, key, kind, job_id, created_at) VALUES (?1, ?2, ?3, ?4, ?5) "
               "ON CONFLICT (user_id, key) DO UPDATE SET kind = excluded.kind, job_id = excluded.job_id, "
               "created_at = excluded.created_at");
  st.bind(1, user_id).bind(2, key).bind(3, kind).bind(4, job_id).bind(5, now);
  st.run();
}

// Strictly older, to match the `>=` in `job_for_key`: with a cutoff of 1000 in both, a key made at
// 1000 is kept and still found.
void JobStore::forget_keys_before(int64_t before) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "DELETE FROM idempotency_keys WHERE created_at < ?1");
  st.bind(1, before);
  st.run();
}

}  // namespace quillet::store
