/*
 * Wraps the SQLite C calls so that a failed open, prepare, step or exec throws, and handles are
 * released by destructors. A Statement is prepared, bound from index 1, stepped, and then read by
 * columns counted from 0. It must be destroyed before its Db, because `sqlite3_close` refuses to
 * close a connection with live statements.
 */
#include "store/sqlite_db.h"

#include <stdexcept>

namespace quillet::store {

// Compiles just the first statement in `sql`; scripts with several go through `Db::exec`.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("SQL prepare failed: ") + sqlite3_errmsg(db));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}
Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go away before
  // `step`.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}
Statement& Statement::bind_blob(int index, std::string_view bytes) {
  sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  return *this;
}
Statement& Statement::bind_null(int index) {
  sqlite3_bind_null(stmt_, index);
  return *this;
}
Statement& Statement::bind_optional_blob(int index, const std::optional<std::string>& bytes) {
  return bytes ? bind_blob(index, *bytes) : bind_null(index);
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw std::runtime_error(std::string("SQL step failed: ") + sqlite3_errmsg(db_));
}

void Statement::run() {
  while (step()) {
  }
}

int64_t Statement::column_int(int col) const { return sqlite3_column_int64(stmt_, col); }

// Reading as a blob with an explicit length keeps embedded zero bytes and serves text and blob
// columns alike. SQL NULL and an empty value both give an empty string.
std::string Statement::column_text(int col) const {
  const void* data = sqlite3_column_blob(stmt_, col);
  int n = sqlite3_column_bytes(stmt_, col);
  return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(n)) : std::string();
}

std::optional<std::string> Statement::column_optional_blob(int col) const {
  // Tested first, because `column_text` can't tell NULL from empty.
  if (sqlite3_column_type(stmt_, col) == SQLITE_NULL) return std::nullopt;
  return column_text(col);
}

Db::Db(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still leaves a handle. The message is copied before the close, and the
    // close is done here because the destructor doesn't run when a constructor throws.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("Could not open the database " + path + ": " + why + ".");
  }
  sqlite3_busy_timeout(db_, 5000);  // the admin tool and the service share the file
  // SQLite keeps `foreign_keys` per connection, so it is set at every open.
  exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

Db::~Db() { sqlite3_close(db_); }

void Db::exec(std::string_view sql) {
  // A string_view need not end in a zero byte, which `sqlite3_exec` relies on.
  std::string text(sql);
  char* error = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("SQL failed: " + why);
  }
}

}  // namespace quillet::store
