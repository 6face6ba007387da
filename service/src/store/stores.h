#pragma once
// What the service keeps, as small interfaces. SQLite implements them today; a shared
// database for several service instances would implement the same ones.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet::store {

struct UserRecord {
  int64_t id = 0;
  std::string email;
  std::string name;
  std::string password_hash;
  bool disabled = false;
  std::optional<std::string> totp_sealed;          // the active second factor, sealed
  std::optional<std::string> totp_pending_sealed;  // shown during enrolment, sealed
  int64_t totp_last_step = 0;
  int64_t created_at = 0;
};

class UserStore {
public:
  virtual ~UserStore() = default;
  virtual std::optional<UserRecord> find_by_email(const std::string& email) = 0;
  virtual std::optional<UserRecord> find_by_id(int64_t id) = 0;
  // Empty when the e-mail is taken.
  virtual std::optional<int64_t> create(const std::string& email, const std::string& name,
                                        const std::string& password_hash, int64_t now) = 0;
  virtual std::vector<UserRecord> list() = 0;
  virtual bool set_disabled(int64_t id, bool disabled) = 0;
  virtual bool set_password_hash(int64_t id, const std::string& hash) = 0;
  virtual void set_totp_pending(int64_t id, const std::optional<std::string>& sealed) = 0;
  virtual void set_totp(int64_t id, const std::optional<std::string>& sealed) = 0;
  // Records that a TOTP step was used; false when that step or a later one already was,
  // so one code cannot be used twice.
  virtual bool claim_totp_step(int64_t id, int64_t step) = 0;
};

struct SessionRecord {
  int64_t user_id = 0;
  std::string kind;  // "desktop" or "web"
  int64_t expires_at = 0;
};

struct CodeRecord {
  int64_t user_id = 0;
  std::string challenge;
  int64_t attempts = 0;
  int64_t expires_at = 0;
};

// Session tokens and one-time codes, always by the SHA-256 of their text.
class TokenStore {
public:
  virtual ~TokenStore() = default;
  virtual void add_session(const std::string& token_hash, int64_t user_id, const std::string& kind, int64_t now,
                           int64_t expires_at) = 0;
  // Only unexpired sessions of enabled accounts.
  virtual std::optional<SessionRecord> find_session(const std::string& token_hash, int64_t now) = 0;
  virtual bool remove_session(const std::string& token_hash) = 0;
  virtual void remove_sessions_of(int64_t user_id) = 0;

  virtual void add_code(const std::string& code_hash, const std::string& kind, int64_t user_id,
                        const std::string& challenge, int64_t expires_at) = 0;
  virtual std::optional<CodeRecord> find_code(const std::string& code_hash, const std::string& kind, int64_t now) = 0;
  // Removes the code and returns it if it was there and unexpired: a code is used at most once.
  virtual std::optional<CodeRecord> take_code(const std::string& code_hash, const std::string& kind, int64_t now) = 0;
  // Counts one failed attempt; returns the new count.
  virtual int64_t count_code_attempt(const std::string& code_hash) = 0;
  virtual void remove_codes_of(int64_t user_id, const std::string& kind) = 0;
  virtual void purge_expired(int64_t now) = 0;
};

struct FileRecord {
  std::string id;
  int64_t user_id = 0;
  std::string name;
  std::string mime_type;
  int64_t size = 0;
  std::string sha256_hex;
  int64_t created_at = 0;
};

class FileStore {
public:
  virtual ~FileStore() = default;
  virtual void add(const FileRecord& file) = 0;
  virtual std::vector<FileRecord> recent(int64_t user_id, int limit) = 0;
  virtual std::optional<FileRecord> find(const std::string& id) = 0;
  virtual bool remove(const std::string& id, int64_t user_id) = 0;
  virtual int64_t references_to(const std::string& sha256_hex) = 0;
};

struct TelemetryPing {
  std::string day;  // YYYY-MM-DD, UTC
  std::string app, app_version, os, arch;
  std::string install_hash;  // keyed hash of the install id, never the id itself
};

struct TelemetryCount {
  std::string day, app, app_version, os, arch;
  int64_t pings = 0, installs = 0;
};

class TelemetryStore {
public:
  virtual ~TelemetryStore() = default;
  virtual void record(const TelemetryPing& ping) = 0;
  virtual std::vector<TelemetryCount> counts() = 0;
};

}  // namespace quillet::store
