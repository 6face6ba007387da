/*
 * Builds and upgrades the tables the stores use by running a fixed list of SQL steps. SQLite's
 * `user_version` holds how many steps a file has had, so `apply_migrations` starts at that index
 * and raises the number with each step. It must run before any store touches its tables. Several
 * processes may start at once, so the version is read again under the write lock before a step
 * runs.
 */
#include "store/migrations.h"

#include <stdexcept>
#include <vector>

namespace quillet::store {
namespace {

// Append new steps; never edit a step that has shipped.
const std::vector<const char*>& steps() {
  // A step's number is its position plus one: entry 0 takes a file from version 0 to 1. Inserting
  // or reordering entries would make existing files skip one step or repeat another. The ON DELETE
  // CASCADE clauses take effect because Db turns foreign keys on for its connection.
  static const std::vector<const char*> all = {
      // 1: accounts, sessions, one-time codes, stored files, telemetry counters.
      R"SQL(
      CREATE TABLE users (
        id INTEGER PRIMARY KEY,
        email TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL DEFAULT '',
        password_hash TEXT NOT NULL,
        disabled INTEGER NOT NULL DEFAULT 0,
        totp_secret BLOB,
        totp_pending BLOB,
        totp_last_step INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL
      );
      CREATE TABLE sessions (
        token_hash BLOB PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        kind TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        expires_at INTEGER NOT NULL
      );
      CREATE INDEX sessions_by_user ON sessions(user_id);
      CREATE TABLE one_time_codes (
        code_hash BLOB PRIMARY KEY,
        kind TEXT NOT NULL,
        user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        challenge TEXT NOT NULL DEFAULT '',
        attempts INTEGER NOT NULL DEFAULT 0,
        expires_at INTEGER NOT NULL
      );
      CREATE TABLE files (
        id TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        mime_type TEXT NOT NULL,
        size INTEGER NOT NULL,
        sha256 TEXT NOT NULL,
        created_at INTEGER NOT NULL
      );
      CREATE INDEX files_by_user ON files(user_id, created_at);
      CREATE INDEX files_by_hash ON files(sha256);
      CREATE TABLE telemetry_daily (
        day TEXT NOT NULL,
        app TEXT NOT NULL,
        app_version TEXT NOT NULL,
        os TEXT NOT NULL,
        arch TEXT NOT NULL,
        pings INTEGER NOT NULL DEFAULT 0,
        installs INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (day, app, app_version, os, arch)
      );
      CREATE TABLE telemetry_seen (
        day TEXT NOT NULL,
        install_hash BLOB NOT NULL,
        PRIMARY KEY (day, install_hash)
      );
      )SQL",
      // 2: conversion jobs and the idempotency keys that point at them.
      R"SQL(
      CREATE TABLE jobs (
        id TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        kind TEXT NOT NULL,
        input_name TEXT NOT NULL,
        input_ext TEXT NOT NULL,
        status TEXT NOT NULL,
        error TEXT NOT NULL DEFAULT '',
        attempts INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL,
        ended_at INTEGER NOT NULL DEFAULT 0,
        expires_at INTEGER NOT NULL DEFAULT 0
      );
      CREATE INDEX jobs_by_status ON jobs(status, created_at);
      CREATE TABLE idempotency_keys (
        user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        key TEXT NOT NULL,
        kind TEXT NOT NULL,
        job_id TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, key)
      );
      )SQL",
  };
  return all;
}

}  // namespace

int newest_schema_version() { return static_cast<int>(steps().size()); }

// A new database file reads as 0, so all steps apply to it.
int schema_version(Db& db) {
  auto lock = db.lock();
  Statement st(db.raw(), "PRAGMA user_version");
  st.step();
  return static_cast<int>(st.column_int(0));
}

void apply_migrations(Db& db) {
  int current = schema_version(db);
  // With two steps known, a file at version 3 is refused before anything in it changes.
  if (current > newest_schema_version())
    throw std::runtime_error("The database was written by a newer Quillet service (schema " +
                             std::to_string(current) + ").");
  // Taken only after `schema_version` has returned, since that function locks the same
  // non-recursive mutex and would deadlock.
  auto lock = db.lock();
  // `v` counts the steps already applied. For a file at version 1, `steps()[1]` runs and the
  // version becomes 2.
  for (int v = current; v < newest_schema_version(); ++v) {
    db.exec("BEGIN IMMEDIATE");
    try {
      // Another process may have migrated meanwhile; re-read inside the write lock.
      int64_t now_at = 0;
      {
        // The block finalizes this statement before the transaction goes on.
        Statement check(db.raw(), "PRAGMA user_version");
        check.step();
        now_at = check.column_int(0);
      }
      // Another process has already done this step. The transaction must still be closed, or the
      // next BEGIN would fail inside it.
      if (now_at > v) {
        db.exec("COMMIT");
        continue;
      }
      db.exec(steps()[static_cast<size_t>(v)]);
      db.exec("PRAGMA user_version = " + std::to_string(v + 1));
      db.exec("COMMIT");
    } catch (...) {
      // Undoes the failed step alone. Earlier steps are committed, so the next start resumes at
      // this one.
      db.exec("ROLLBACK");
      throw;
    }
  }
}

}  // namespace quillet::store
