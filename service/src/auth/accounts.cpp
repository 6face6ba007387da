/*
 * Checks credentials and changes account state, combining the user store, rate limits, one-time
 * codes, sealed second-factor secrets and mail behind one set of rules. Sign-in has one or two
 * steps: password_login either succeeds or issues a challenge token, which complete_mfa exchanges
 * for the user once a code matches. Neither step opens a session here; the result only tells the
 * caller who passed. Enrolment runs start_totp, then confirm_totp, and a reset runs request_reset,
 * then complete_reset. Both steps of sign-in draw on the same limiter keys, so password and code
 * attempts count together.
 */
#include "auth/accounts.h"

#include "auth/totp.h"
#include "core/log.h"
#include "core/text.h"

namespace quillet {
namespace {
// Also used by password_login: a longer password cannot have passed check_new_password, so the
// account is not even looked up.
constexpr size_t kMaxPasswordBytes = 1024;
constexpr size_t kMaxNameChars = 100;
}  // namespace

// Returns the sentence for the first rule that fails, or an empty string when the password is
// acceptable.
std::string Accounts::check_new_password(const std::string& password) {
  if (password.size() < 8) return "Choose a password of at least 8 characters.";
  if (password.size() > kMaxPasswordBytes) return "Choose a password of at most 1024 characters.";
  if (!text::is_valid_utf8(password)) return "The password contains characters that cannot be read.";
  return "";
}

// The id goes out as a string because readers that hold JSON numbers as doubles lose digits above
// 2^53. Of the second factor only its presence is shown, never the sealed secret.
nlohmann::json Accounts::user_json(const store::UserRecord& u) {
  return {{"id", std::to_string(u.id)},
          {"email", u.email},
          {"name", u.name},
          {"mfaEnabled", u.totp_sealed.has_value()},
          {"createdAt", u.created_at}};
}

SignupResult Accounts::sign_up(const std::string& raw_email, const std::string& raw_name, const std::string& password,
                               const std::string& address) {
  if (!address.empty() &&
      !d_.limiter.allow("signup-addr:" + address, d_.config.signup_attempts_per_address, 3600))
    return {std::nullopt, "Too many sign-ups from this address. Please try again later."};
  std::string email = text::normalize_email(raw_email);
  if (!text::is_plausible_email(email)) return {std::nullopt, "Enter a valid email address."};
  std::string name = text::trim(raw_name);
  if (name.size() > kMaxNameChars || text::has_control_chars(name) || !text::is_valid_utf8(name))
    return {std::nullopt, "Enter a name of at most 100 characters."};
  if (auto error = check_new_password(password); !error.empty()) return {std::nullopt, error};
  // An empty id from the store is reported as an email already in use, so no separate lookup is
  // needed beforehand.
  auto id = d_.users.create(email, name, d_.hasher.hash(password), d_.clock.now_seconds());
  if (!id) return {std::nullopt, "An account with this email already exists."};
  return {d_.users.find_by_id(*id), ""};
}

LoginResult Accounts::password_login(const std::string& raw_email, const std::string& password,
                                     const std::string& address) {
  std::string email = text::normalize_email(raw_email);
  const int64_t window = d_.config.login_window_seconds;
  // Both limits are asked before either result is tested; joining the calls with && would skip the
  // account limit whenever the address is refused.
  bool address_ok = d_.limiter.allow("login-addr:" + address, d_.config.login_attempts_per_address, window);
  bool account_ok = d_.limiter.allow("login-acct:" + email, d_.config.login_attempts_per_account, window);
  if (!address_ok || !account_ok) return {LoginStatus::RateLimited, std::nullopt, ""};

  std::optional<store::UserRecord> user;
  if (email.size() <= 254 && password.size() <= kMaxPasswordBytes) user = d_.users.find_by_email(email);
  // The same work whether or not the account exists, so the answer time tells nothing.
  bool password_ok = false;
  if (user) password_ok = d_.hasher.verify(user->password_hash, password);
  else d_.hasher.verify_dummy(password);
  if (!password_ok) return {LoginStatus::WrongCredentials, std::nullopt, ""};
  // Checked after the password, so only someone who knows it learns that the account is disabled.
  if (user->disabled) return {LoginStatus::Disabled, std::nullopt, ""};
  if (user->totp_sealed) {
    // The account limit is not reset on this path: a correct password alone must not give fresh
    // attempts at guessing the code. complete_mfa resets it once the code is accepted.
    std::string challenge = d_.codes.issue(kMfaChallenge, user->id, "", d_.config.mfa_challenge_seconds);
    return {LoginStatus::MfaRequired, user, challenge};
  }
  d_.limiter.reset("login-acct:" + email);
  return {LoginStatus::SignedIn, user, ""};
}

// Opens the sealed secret, finds the time step the code belongs to and, with claim_step, records
// that step for the user. Sign-in, confirming and disabling all claim under the same user id. A
// missing secret, one that cannot be opened and a wrong code all return false.
bool Accounts::code_matches_secret(const store::UserRecord& user, const std::optional<std::string>& sealed,
                                   const std::string& code, bool claim_step) {
  if (!sealed) return false;
  auto secret = crypto::open_sealed(d_.keys.totp_sealing, *sealed);
  if (!secret) {
    log::warn("A second-factor secret could not be opened; was the secret key file replaced?");
    return false;
  }
  auto step = totp::matching_step(*secret, code, d_.clock.now_seconds());
  // A code that was already used (or an older one) is refused: an observed code cannot be replayed.
  return step && (!claim_step || d_.users.claim_totp_step(user.id, *step));
}

MfaResult Accounts::complete_mfa(const std::string& mfa_token, const std::string& code, const std::string& address) {
  // peek leaves the challenge in place, so a mistyped code can be followed by another try with the
  // same token.
  auto challenge = d_.codes.peek(mfa_token, kMfaChallenge);
  if (!challenge) return {CodeStatus::UnknownChallenge, std::nullopt};
  auto user = d_.users.find_by_id(challenge->user_id);
  if (!user || user->disabled) return {CodeStatus::UnknownChallenge, std::nullopt};
  const int64_t window = d_.config.login_window_seconds;
  if (!d_.limiter.allow("login-addr:" + address, d_.config.login_attempts_per_address, window) ||
      !d_.limiter.allow("login-acct:" + user->email, d_.config.login_attempts_per_account, window))
    return {CodeStatus::RateLimited, std::nullopt};
  if (!code_matches_secret(*user, user->totp_sealed, code, true)) {
    // Too many wrong codes end the challenge; the password must be entered again.
    if (d_.codes.count_failure(mfa_token) >= d_.config.code_attempts_per_challenge) d_.codes.drop(mfa_token, kMfaChallenge);
    return {CodeStatus::WrongCode, std::nullopt};
  }
  // The challenge is used up only after the code matched. The result is tested because the token
  // may have gone since the peek, for example through a parallel request.
  if (!d_.codes.take(mfa_token, kMfaChallenge)) return {CodeStatus::UnknownChallenge, std::nullopt};
  d_.limiter.reset("login-acct:" + user->email);
  return {CodeStatus::Ok, d_.users.find_by_id(user->id)};
}

// The caller gets the plain secret to show, while the store gets the sealed form in the pending
// slot. Sign-in looks at totp_sealed, so the new secret is not asked for until confirm_totp moves
// it there.
std::string Accounts::start_totp(int64_t user_id) {
  std::string secret = totp::new_secret();
  d_.users.set_totp_pending(user_id, crypto::seal(d_.keys.totp_sealing, secret));
  return secret;
}

// Empty both when no enrolment is waiting and when the sealed secret cannot be opened.
std::optional<std::string> Accounts::pending_totp(const store::UserRecord& user) {
  if (!user.totp_pending_sealed) return std::nullopt;
  return crypto::open_sealed(d_.keys.totp_sealing, *user.totp_pending_sealed);
}

bool Accounts::confirm_totp(const store::UserRecord& user, const std::string& code) {
  if (!d_.limiter.allow("totp-acct:" + user.email, d_.config.login_attempts_per_account, d_.config.login_window_seconds))
    return false;
  if (!code_matches_secret(user, user.totp_pending_sealed, code, true)) return false;
  // Stores the very value the code was just checked against, taken from the same user record, so
  // the secret made active is the one the user has proved to hold.
  d_.users.set_totp(user.id, user.totp_pending_sealed);
  return true;
}

bool Accounts::disable_totp(const store::UserRecord& user, const std::string& code) {
  if (!d_.limiter.allow("totp-acct:" + user.email, d_.config.login_attempts_per_account, d_.config.login_window_seconds))
    return false;
  if (!code_matches_secret(user, user.totp_sealed, code, true)) return false;
  d_.users.set_totp(user.id, std::nullopt);
  return true;
}

void Accounts::request_reset(const std::string& raw_email, const std::string& address) {
  std::string email = text::normalize_email(raw_email);
  if (!d_.limiter.allow("reset-addr:" + address, d_.config.reset_requests_per_address, 3600)) return;
  // At most three requests an hour per email, counted before the lookup so that unknown addresses
  // are treated alike. Every refusal in this method returns silently.
  if (!d_.limiter.allow("reset-acct:" + email, 3, 3600)) return;
  auto user = email.size() <= 254 ? d_.users.find_by_email(email) : std::nullopt;
  if (!user || user->disabled) return;
  // Must come before issue(), or it would delete the new token as well.
  d_.codes.drop_all(user->id, kResetCode);  // only the newest link works
  std::string token = d_.codes.issue(kResetCode, user->id, "", d_.config.reset_link_seconds);
  std::string link = d_.config.public_base_url + "/reset-password?token=" + token;
  d_.mailer.send(user->email, "Reset your Quillet password",
                 "Someone asked to reset the password of your Quillet account.\n\nTo choose a new password, open "
                 "this link within " + std::to_string(d_.config.reset_link_seconds / 60) +
                     " minutes:\n" + link + "\n\nIf it was not you, ignore this message.");
}

bool Accounts::reset_link_valid(const std::string& token) { return d_.codes.peek(token, kResetCode).has_value(); }

std::string Accounts::complete_reset(const std::string& token, const std::string& new_password) {
  // Checked before take(), so a rejected password does not use up the link and the user can try
  // again.
  if (auto error = check_new_password(new_password); !error.empty()) return error;
  auto code = d_.codes.take(token, kResetCode);
  if (!code) return "This reset link is invalid or has expired. Ask for a new one.";
  return set_password(code->user_id, new_password);
}

std::string Accounts::set_password(int64_t user_id, const std::string& new_password) {
  if (auto error = check_new_password(new_password); !error.empty()) return error;
  if (!d_.users.set_password_hash(user_id, d_.hasher.hash(new_password))) return "The account no longer exists.";
  // Runs after the new hash is stored; revoking first would leave a moment in which the old
  // password could still open a session.
  d_.sessions.revoke_all(user_id);  // a new password signs out every device
  d_.codes.drop_all(user_id, kResetCode);
  return "";
}

bool Accounts::set_disabled(const std::string& raw_email, bool disabled) {
  auto user = d_.users.find_by_email(text::normalize_email(raw_email));
  if (!user || !d_.users.set_disabled(user->id, disabled)) return false;
  // The flag is set before sessions are revoked, so no new sign-in slips in between. Enabling an
  // account again does not bring its old sessions back.
  if (disabled) d_.sessions.revoke_all(user->id);
  return true;
}

}  // namespace quillet
