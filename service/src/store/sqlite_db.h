#pragma once
// A thin, safe layer over one SQLite connection: prepared statements with bound values
// only (no SQL is ever built from outside input), one connection guarded by a mutex.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::store {

class Statement {
public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bind_blob(int index, std::string_view bytes);
  Statement& bind_null(int index);
  Statement& bind_optional_blob(int index, const std::optional<std::string>& bytes);

  bool step();  // true while a row is available; throws on errors
  void run();   // steps to the end
  int64_t column_int(int col) const;
  std::string column_text(int col) const;
  std::optional<std::string> column_optional_blob(int col) const;

private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Db {
public:
  explicit Db(const std::string& path);  // throws std::runtime_error with a sentence
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // Every use of the connection holds this lock for the duration of its statements.
  std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
  sqlite3* raw() { return db_; }
  void exec(std::string_view sql);  // caller holds the lock
  int64_t changes() const { return sqlite3_changes(db_); }
  int64_t last_insert_id() const { return sqlite3_last_insert_rowid(db_); }

private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace quillet::store
