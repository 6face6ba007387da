/*
 * Builds the service's shared state in dependency order: data folder, key file, then the context
 * with its database and stores, and the schema migrations last. A step that fails gives the caller
 * an empty context and a message instead of a partly built one.
 */
#include "http/service_context.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "store/migrations.h"

namespace quillet {

// Members initialise in the header's declaration order, not this list's: db has to precede the
// stores built on it, and mailer has to precede accounts, which dereferences it. The clock is held
// by reference and must outlive the context.
ServiceContext::ServiceContext(const Config& cfg, const Clock& clk, crypto::SecretKeys k, std::unique_ptr<Mailer> m)
    : config(cfg),
      clock(clk),
      keys(std::move(k)),
      db(config.data_dir + "/quillet.db"),
      users(db),
      tokens(db),
      files(db),
      telemetry(db),
      jobs(db),
      blobs(config.data_dir),
      sessions(tokens, clock),
      codes(tokens, clock),
      hasher(config.password_hashing, config.hashing_concurrency),
      limiter(clock),
      mailer(m                           ? std::move(m)
             : config.smtp_configured() ? std::unique_ptr<Mailer>(new SmtpMailer(config))
                                        : std::unique_ptr<Mailer>(new LogMailer())),
      accounts(AccountDeps{config, clock, users, sessions, codes, hasher, limiter, keys, *mailer}) {}

ContextResult open_service_context(const Config& config, const Clock& clock, std::unique_ptr<Mailer> mailer) {
  std::error_code ec;
  std::filesystem::create_directories(config.data_dir, ec);
  if (!std::filesystem::is_directory(config.data_dir))
    return {nullptr, "Could not create the data folder " + config.data_dir + "."};
  ::chmod(config.data_dir.c_str(), 0700);
  auto keys = crypto::load_or_create_keys(config.resolved_secret_key_file());
  if (!keys.keys) return {nullptr, keys.error};
  // A throw while opening or migrating destroys the context and becomes the error text.
  try {
    auto context = std::make_unique<ServiceContext>(config, clock, *keys.keys, std::move(mailer));
    store::apply_migrations(context->db);
    return {std::move(context), ""};
  } catch (const std::exception& e) {
    return {nullptr, e.what()};
  }
}

}  // namespace quillet
