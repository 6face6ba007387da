/*
 * Keeps sign-in sessions and one-time codes in two SQLite tables, each row found by a hash that
 * the caller has already computed. Each method takes the database lock first and holds it until it
 * returns, so a statement and the change count read after it belong together. Time is passed in as
 * an argument, and the lookups compare it with expires_at themselves, so an expired row is already
 * useless before purge_expired deletes it. A code is added once, may be looked up and have its
 * attempts counted, and is finally used up by take_code.
 */
#include "store/sqlite_stores.h"

namespace quillet::store {

void SqliteTokenStore::add_session(const std::string& token_hash, int64_t user_id, const std::string& kind,
                                   int64_t now, int64_t expires_at) {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "INSERT INTO sessions (token_hash, user_id, kind, created_at, expires_at) VALUES (?1, ?2, ?3, ?4, ?5)");
  // The hash is bound as a blob here and in each lookup. SQLite never treats a blob and a text
  // value as equal, so binding one side as text would leave the rows impossible to find.
  st.bind_blob(1, token_hash).bind(2, user_id).bind(3, kind).bind(4, now).bind(5, expires_at);
  st.run();
}

// The join makes a disabled account lose its sessions at the next lookup although the rows stay,
// and enabling it again revives those not yet expired. The time test is strict: a session with
// expires_at 1000 is found at 999 but not at 1000.
std::optional<SessionRecord> SqliteTokenStore::find_session(const std::string& token_hash, int64_t now) {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "SELECT s.user_id, s.kind, s.expires_at FROM sessions s JOIN users u ON u.id = s.user_id "
               "WHERE s.token_hash = ?1 AND s.expires_at > ?2 AND u.disabled = 0");
  st.bind_blob(1, token_hash).bind(2, now);
  if (!st.step()) return std::nullopt;
  return SessionRecord{st.column_int(0), st.column_text(1), st.column_int(2)};
}

bool SqliteTokenStore::remove_session(const std::string& token_hash) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "DELETE FROM sessions WHERE token_hash = ?1");
  st.bind_blob(1, token_hash);
  st.run();
  // The count belongs to the connection's latest change, so it has to be read before the lock is
  // released. False means no session had this hash.
  return db_.changes() > 0;
}

void SqliteTokenStore::remove_sessions_of(int64_t user_id) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "DELETE FROM sessions WHERE user_id = ?1");
  st.bind(1, user_id);
  st.run();
}

void SqliteTokenStore::add_code(const std::string& code_hash, const std::string& kind, int64_t user_id,
                                const std::string& challenge, int64_t expires_at) {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "INSERT INTO one_time_codes (code_hash, kind, user_id, challenge, expires_at) VALUES (?1, ?2, ?3, ?4, ?5)");
  st.bind_blob(1, code_hash).bind(2, kind).bind(3, user_id).bind(4, challenge).bind(5, expires_at);
  st.run();
}

// Reads without using the code up, so the challenge and attempts can be checked first; take_code
// is the call that spends it.
std::optional<CodeRecord> SqliteTokenStore::find_code(const std::string& code_hash, const std::string& kind,
                                                      int64_t now) {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "SELECT user_id, challenge, attempts, expires_at FROM one_time_codes "
               "WHERE code_hash = ?1 AND kind = ?2 AND expires_at > ?3");
  st.bind_blob(1, code_hash).bind(2, kind).bind(3, now);
  if (!st.step()) return std::nullopt;
  return CodeRecord{st.column_int(0), st.column_text(1), st.column_int(2), st.column_int(3)};
}

std::optional<CodeRecord> SqliteTokenStore::take_code(const std::string& code_hash, const std::string& kind,
                                                      int64_t now) {
  auto lock = db_.lock();
  // DELETE … RETURNING reads and removes in one statement: two requests racing with the
  // same code cannot both get it.
  Statement st(db_.raw(),
               "DELETE FROM one_time_codes WHERE code_hash = ?1 AND kind = ?2 "
               "RETURNING user_id, challenge, attempts, expires_at");
  st.bind_blob(1, code_hash).bind(2, kind);
  if (!st.step()) return std::nullopt;
  // Copied before the statement is run on, because SQLite's column values do not outlive the
  // current row.
  CodeRecord code{st.column_int(0), st.column_text(1), st.column_int(2), st.column_int(3)};
  st.run();
  // Expiry is tested after the delete, so presenting an expired code removes it and still returns
  // nothing. A code presented under the wrong kind matches no row and stays stored.
  if (code.expires_at <= now) return std::nullopt;
  return code;
}

// Raises and reads the counter in one statement, so parallel failures each get their own number.
// Returns 0 when no code has this hash; kind and expiry are not looked at.
int64_t SqliteTokenStore::count_code_attempt(const std::string& code_hash) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "UPDATE one_time_codes SET attempts = attempts + 1 WHERE code_hash = ?1 RETURNING attempts");
  st.bind_blob(1, code_hash);
  int64_t attempts = st.step() ? st.column_int(0) : 0;
  if (attempts) st.run();
  return attempts;
}

void SqliteTokenStore::remove_codes_of(int64_t user_id, const std::string& kind) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "DELETE FROM one_time_codes WHERE user_id = ?1 AND kind = ?2");
  st.bind(1, user_id).bind(2, kind);
  st.run();
}

// The test here is the exact opposite of the one in the lookups, so for the same time it never
// deletes a row they would still return.
void SqliteTokenStore::purge_expired(int64_t now) {
  auto lock = db_.lock();
  Statement a(db_.raw(), "DELETE FROM sessions WHERE expires_at <= ?1");
  a.bind(1, now).run();
  Statement b(db_.raw(), "DELETE FROM one_time_codes WHERE expires_at <= ?1");
  b.bind(1, now).run();
}

}  // namespace quillet::store
