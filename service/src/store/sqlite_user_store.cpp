/*
 * Stores user accounts in the SQLite table users and turns rows into UserRecord values. The three
 * reads share one column list and one row reader, which must stay in step with each other. Each
 * method holds the database lock for its whole body, so change counts and new ids belong to its
 * own statement. The second-factor secrets pass through as sealed blobs and are not opened here.
 */
#include "store/sqlite_stores.h"

namespace quillet::store {
namespace {

// Joined with each query at compile time.
#define USER_COLUMNS "SELECT id, email, name, password_hash, disabled, totp_secret, totp_pending, totp_last_step, created_at FROM users "

// The indexes follow the column order in USER_COLUMNS, so a column added in the middle shifts the
// ones after it. Call it only after step() has returned true.
UserRecord read_user(const Statement& st) {
  UserRecord u;
  u.id = st.column_int(0);
  u.email = st.column_text(1);
  u.name = st.column_text(2);
  u.password_hash = st.column_text(3);
  u.disabled = st.column_int(4) != 0;
  u.totp_sealed = st.column_optional_blob(5);
  u.totp_pending_sealed = st.column_optional_blob(6);
  u.totp_last_step = st.column_int(7);
  u.created_at = st.column_int(8);
  return u;
}

}  // namespace

std::optional<UserRecord> SqliteUserStore::find_by_email(const std::string& email) {
  auto lock = db_.lock();
  Statement st(db_.raw(), USER_COLUMNS "WHERE email = ?1");
  st.bind(1, email);
  if (!st.step()) return std::nullopt;
  return read_user(st);
}

std::optional<UserRecord> SqliteUserStore::find_by_id(int64_t id) {
  auto lock = db_.lock();
  Statement st(db_.raw(), USER_COLUMNS "WHERE id = ?1");
  st.bind(1, id);
  if (!st.step()) return std::nullopt;
  return read_user(st);
}

std::optional<int64_t> SqliteUserStore::create(const std::string& email, const std::string& name,
                                               const std::string& password_hash, int64_t now) {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "INSERT INTO users (email, name, password_hash, created_at) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT(email) DO NOTHING");
  st.bind(1, email).bind(2, name).bind(3, password_hash).bind(4, now);
  st.run();
  // A taken e-mail is skipped by the conflict clause rather than raised as an error, so the change
  // count is the only sign of it. The test must come before last_insert_id, which after a skipped
  // insert would still give the id of an earlier row.
  if (db_.changes() == 0) return std::nullopt;
  return db_.last_insert_id();
}

std::vector<UserRecord> SqliteUserStore::list() {
  auto lock = db_.lock();
  Statement st(db_.raw(), USER_COLUMNS "ORDER BY id");
  std::vector<UserRecord> out;
  while (st.step()) out.push_back(read_user(st));
  return out;
}

bool SqliteUserStore::set_disabled(int64_t id, bool disabled) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE users SET disabled = ?2 WHERE id = ?1");
  st.bind(1, id).bind(2, int64_t{disabled ? 1 : 0});
  st.run();
  // SQLite counts matched rows even when the value stays the same, so true means the account
  // exists, not that its state changed.
  return db_.changes() > 0;
}

bool SqliteUserStore::set_password_hash(int64_t id, const std::string& hash) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE users SET password_hash = ?2 WHERE id = ?1");
  st.bind(1, id).bind(2, hash);
  st.run();
  return db_.changes() > 0;
}

void SqliteUserStore::set_totp_pending(int64_t id, const std::optional<std::string>& sealed) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE users SET totp_pending = ?2 WHERE id = ?1");
  st.bind(1, id).bind_optional_blob(2, sealed);
  st.run();
}

// One update sets or clears the active secret and drops the pending one, so no reader sees a
// half-finished switch. totp_last_step is left alone, so steps already claimed stay used under a
// new secret.
void SqliteUserStore::set_totp(int64_t id, const std::optional<std::string>& sealed) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE users SET totp_secret = ?2, totp_pending = NULL WHERE id = ?1");
  st.bind(1, id).bind_optional_blob(2, sealed);
  st.run();
}

// Test and update are one statement, so of two requests with the same step only one wins. With 100
// stored, claiming 101 succeeds and stores 101; a second 101 or a late 100 matches no row and
// gives false, as does an unknown id.
bool SqliteUserStore::claim_totp_step(int64_t id, int64_t step) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE users SET totp_last_step = ?2 WHERE id = ?1 AND totp_last_step < ?2");
  st.bind(1, id).bind(2, step);
  st.run();
  return db_.changes() > 0;
}

}  // namespace quillet::store
