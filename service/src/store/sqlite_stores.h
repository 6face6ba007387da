/*
 * Declares the stores that put users, tokens, files and telemetry into one SQLite database. Each
 * holds a reference to the same Db, so that object must outlive them all, and `apply_migrations`
 * has to create the tables before they are used. The connection and its mutex are the state they
 * share.
 */
#pragma once
// The SQLite implementations of the store interfaces, sharing one connection.
#include "store/sqlite_db.h"
#include "store/stores.h"

namespace quillet::store {

// Works on accounts. The `users` table keeps `email` unique, and deleting a row there also deletes
// the sessions, codes, files, jobs and idempotency keys that reference it.
class SqliteUserStore final : public UserStore {
public:
  explicit SqliteUserStore(Db& db) : db_(db) {}
  std::optional<UserRecord> find_by_email(const std::string& email) override;
  std::optional<UserRecord> find_by_id(int64_t id) override;
  std::optional<int64_t> create(const std::string& email, const std::string& name, const std::string& password_hash,
                                int64_t now) override;
  std::vector<UserRecord> list() override;
  bool set_disabled(int64_t id, bool disabled) override;
  bool set_password_hash(int64_t id, const std::string& hash) override;
  void set_totp_pending(int64_t id, const std::optional<std::string>& sealed) override;
  void set_totp(int64_t id, const std::optional<std::string>& sealed) override;
  bool claim_totp_step(int64_t id, int64_t step) override;

private:
  Db& db_;
};

// Works on sessions and one-time codes. Both tables have a hash as primary key, so a hash names at
// most one row in each, and both require a `user_id` that exists in `users`.
class SqliteTokenStore final : public TokenStore {
public:
  explicit SqliteTokenStore(Db& db) : db_(db) {}
  void add_session(const std::string& token_hash, int64_t user_id, const std::string& kind, int64_t now,
                   int64_t expires_at) override;
  std::optional<SessionRecord> find_session(const std::string& token_hash, int64_t now) override;
  bool remove_session(const std::string& token_hash) override;
  void remove_sessions_of(int64_t user_id) override;
  void add_code(const std::string& code_hash, const std::string& kind, int64_t user_id, const std::string& challenge,
                int64_t expires_at) override;
  std::optional<CodeRecord> find_code(const std::string& code_hash, const std::string& kind, int64_t now) override;
  std::optional<CodeRecord> take_code(const std::string& code_hash, const std::string& kind, int64_t now) override;
  int64_t count_code_attempt(const std::string& code_hash) override;
  void remove_codes_of(int64_t user_id, const std::string& kind) override;
  void purge_expired(int64_t now) override;

private:
  Db& db_;
};

class SqliteFileStore final : public FileStore {
public:
  explicit SqliteFileStore(Db& db) : db_(db) {}
  void add(const FileRecord& file) override;
  std::vector<FileRecord> recent(int64_t user_id, int limit) override;
  // Looks up by id alone, whoever owns the file; compare the record's `user_id` where ownership
  // matters. `remove` includes the owner in its match.
  std::optional<FileRecord> find(const std::string& id) override;
  bool remove(const std::string& id, int64_t user_id) override;
  int64_t references_to(const std::string& sha256_hex) override;

private:
  Db& db_;
};

// `record` updates two tables in one transaction, while `counts` reads just the daily totals.
class SqliteTelemetryStore final : public TelemetryStore {
public:
  explicit SqliteTelemetryStore(Db& db) : db_(db) {}
  void record(const TelemetryPing& ping) override;
  std::vector<TelemetryCount> counts() override;

private:
  Db& db_;
};

}  // namespace quillet::store
