#pragma once
// Account rules shared by the desktop API, the website and the admin tool: sign-up,
// password sign-in, the second factor, password resets and account switches.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "auth/rate_limiter.h"
#include "auth/sessions.h"
#include "config/config.h"
#include "core/clock.h"
#include "crypto/passwords.h"
#include "crypto/secret_keys.h"
#include "mail/mailer.h"
#include "store/stores.h"

namespace quillet {

constexpr const char* kMfaChallenge = "mfa";
constexpr const char* kPkceCode = "pkce";
constexpr const char* kResetCode = "reset";

enum class LoginStatus { SignedIn, MfaRequired, WrongCredentials, RateLimited, Disabled };
struct LoginResult {
  LoginStatus status = LoginStatus::WrongCredentials;
  std::optional<store::UserRecord> user;
  std::string mfa_token;  // with MfaRequired
};

enum class CodeStatus { Ok, WrongCode, UnknownChallenge, RateLimited };
struct MfaResult {
  CodeStatus status = CodeStatus::UnknownChallenge;
  std::optional<store::UserRecord> user;
};

struct SignupResult {
  std::optional<store::UserRecord> user;
  std::string error;  // one sentence when user is empty
};

struct AccountDeps {
  const Config& config;
  const Clock& clock;
  store::UserStore& users;
  Sessions& sessions;
  OneTimeCodes& codes;
  crypto::PasswordHasher& hasher;
  RateLimiter& limiter;
  const crypto::SecretKeys& keys;
  Mailer& mailer;
};

class Accounts {
public:
  explicit Accounts(AccountDeps deps) : d_(deps) {}

  // An empty address (the admin tool) is not rate-limited.
  SignupResult sign_up(const std::string& email, const std::string& name, const std::string& password,
                       const std::string& address);
  LoginResult password_login(const std::string& email, const std::string& password, const std::string& address);
  MfaResult complete_mfa(const std::string& mfa_token, const std::string& code, const std::string& address);

  // Second-factor enrolment: a new secret waits, sealed, until a code from it is entered.
  std::string start_totp(int64_t user_id);
  std::optional<std::string> pending_totp(const store::UserRecord& user);
  bool confirm_totp(const store::UserRecord& user, const std::string& code);
  bool disable_totp(const store::UserRecord& user, const std::string& code);

  // Always looks the same to the caller, whether or not the address has an account.
  void request_reset(const std::string& email, const std::string& address);
  // Empty on success, else the sentence to show.
  std::string complete_reset(const std::string& token, const std::string& new_password);
  bool reset_link_valid(const std::string& token);

  std::string set_password(int64_t user_id, const std::string& new_password);
  bool set_disabled(const std::string& email, bool disabled);

  static std::string check_new_password(const std::string& password);
  static nlohmann::json user_json(const store::UserRecord& user);

private:
  bool code_matches_secret(const store::UserRecord& user, const std::optional<std::string>& sealed,
                           const std::string& code, bool claim_step);
  AccountDeps d_;
};

}  // namespace quillet
