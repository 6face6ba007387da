#pragma once
#include "store/sqlite_db.h"

namespace quillet::store {

// Brings the database to the newest schema, one numbered step at a time, each in its own
// transaction; the step reached is kept in SQLite's user_version. Throws when the file
// comes from a newer service.
void apply_migrations(Db& db);
int schema_version(Db& db);
int newest_schema_version();

}  // namespace quillet::store
