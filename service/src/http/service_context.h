#pragma once
// Everything the request handlers and the admin tool share, built once from the
// configuration: the database and its stores, keys, sessions, accounts, file storage.
#include <memory>
#include <mutex>
#include <string>

#include "auth/accounts.h"
#include "auth/rate_limiter.h"
#include "auth/sessions.h"
#include "config/config.h"
#include "core/clock.h"
#include "crypto/passwords.h"
#include "crypto/secret_keys.h"
#include "mail/mailer.h"
#include "store/blob_store.h"
#include "store/job_store.h"
#include "store/sqlite_db.h"
#include "store/sqlite_stores.h"

namespace quillet {

struct ServiceContext {
  ServiceContext(const Config& config, const Clock& clock, crypto::SecretKeys keys, std::unique_ptr<Mailer> mailer);

  Config config;
  const Clock& clock;
  crypto::SecretKeys keys;
  store::Db db;
  store::SqliteUserStore users;
  store::SqliteTokenStore tokens;
  store::SqliteFileStore files;
  store::SqliteTelemetryStore telemetry;
  store::JobStore jobs;
  store::BlobStore blobs;
  Sessions sessions;
  OneTimeCodes codes;
  crypto::PasswordHasher hasher;
  RateLimiter limiter;
  std::unique_ptr<Mailer> mailer;
  Accounts accounts;
  // Storing a new file and deleting the last reference to the same bytes never interleave.
  std::mutex blob_mutex;
};

struct ContextResult {
  std::unique_ptr<ServiceContext> context;
  std::string error;  // one sentence when context is empty
};

// Creates the data folder and its key file if needed, opens the database and brings its
// schema up to date.
// `mailer` replaces the one the configuration asks for (tests record messages with it).
ContextResult open_service_context(const Config& config, const Clock& clock, std::unique_ptr<Mailer> mailer = nullptr);

}  // namespace quillet
