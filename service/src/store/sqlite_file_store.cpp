/*
 * Keeps the descriptive row for each stored file; the bytes are found through its SHA-256. Several
 * rows may carry the same hash, so deleting a row doesn't mean its bytes are unused, and
 * `references_to` gives the number of rows that still name them.
 */
#include "store/sqlite_stores.h"

namespace quillet::store {
namespace {
// Positions follow FILE_COLUMNS and the braces fill FileRecord in order, so all three must change
// together.
FileRecord read_file(const Statement& st) {
  return FileRecord{st.column_text(0), st.column_int(1), st.column_text(2), st.column_text(3),
                    st.column_int(4),  st.column_text(5), st.column_int(6)};
}
// Joined with each query at compile time.
#define FILE_COLUMNS "SELECT id, user_id, name, mime_type, size, sha256, created_at FROM files "
}  // namespace

void SqliteFileStore::add(const FileRecord& f) {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "INSERT INTO files (id, user_id, name, mime_type, size, sha256, created_at) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  st.bind(1, f.id).bind(2, f.user_id).bind(3, f.name).bind(4, f.mime_type).bind(5, f.size).bind(6, f.sha256_hex)
      .bind(7, f.created_at);
  st.run();
}

std::vector<FileRecord> SqliteFileStore::recent(int64_t user_id, int limit) {
  auto lock = db_.lock();
  // Newest first, with `rowid` settling equal times. SQLite reads a negative limit as no limit.
  Statement st(db_.raw(), FILE_COLUMNS "WHERE user_id = ?1 ORDER BY created_at DESC, rowid DESC LIMIT ?2");
  st.bind(1, user_id).bind(2, int64_t{limit});
  std::vector<FileRecord> out;
  while (st.step()) out.push_back(read_file(st));
  return out;
}

std::optional<FileRecord> SqliteFileStore::find(const std::string& id) {
  auto lock = db_.lock();
  Statement st(db_.raw(), FILE_COLUMNS "WHERE id = ?1");
  st.bind(1, id);
  if (!st.step()) return std::nullopt;
  return read_file(st);
}

// The owner is part of the match: another user's file stays and gives false, just like an unknown
// id.
bool SqliteFileStore::remove(const std::string& id, int64_t user_id) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "DELETE FROM files WHERE id = ?1 AND user_id = ?2");
  st.bind(1, id).bind(2, user_id);
  st.run();
  return db_.changes() > 0;
}

int64_t SqliteFileStore::references_to(const std::string& sha256_hex) {
  auto lock = db_.lock();
  Statement st(db_.raw(), "SELECT COUNT(*) FROM files WHERE sha256 = ?1");
  st.bind(1, sha256_hex);
  // COUNT yields one row even when nothing matches, so 0 comes back without a special case.
  st.step();
  return st.column_int(0);
}

}  // namespace quillet::store
