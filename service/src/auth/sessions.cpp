/*
 * Issues random tokens and codes and files them under their SHA-256, so each lookup hashes what
 * the client presents and asks the store for that digest. Both classes share the store and clock
 * by reference, and neither keeps any state of its own. Session kinds are compared here, while
 * code kinds go to the store with the query.
 */
#include "auth/sessions.h"

#include "crypto/hashes.h"

namespace quillet {
namespace {
// Tokens and codes are 43 characters; anything far longer is not ours and is not hashed.
bool plausible(const std::string& token) { return !token.empty() && token.size() <= 128; }
}  // namespace

std::string Sessions::issue(int64_t user_id, const std::string& kind, int64_t lifetime_seconds) {
  std::string token = crypto::random_token();
  int64_t now = clock_.now_seconds();
  // The plain token leaves only through the return value; the store receives its digest and an
  // absolute expiry time.
  tokens_.add_session(crypto::sha256(token), user_id, kind, now, now + lifetime_seconds);
  return token;
}

std::optional<store::SessionRecord> Sessions::find(const std::string& token, const std::string& kind) {
  if (!plausible(token)) return std::nullopt;
  auto session = tokens_.find_session(crypto::sha256(token), clock_.now_seconds());
  // A token of another kind gets the same answer as an unknown one.
  if (!session || session->kind != kind) return std::nullopt;
  return session;
}

std::optional<std::string> Sessions::refresh(const std::string& token, const std::string& kind,
                                             int64_t lifetime_seconds) {
  // Looked up before the removal, because issuing the replacement needs the user_id from the old
  // record.
  auto session = find(token, kind);
  if (!session) return std::nullopt;
  // Only the request that removes the old token gets a new one.
  if (!tokens_.remove_session(crypto::sha256(token))) return std::nullopt;
  return issue(session->user_id, kind, lifetime_seconds);
}

bool Sessions::revoke(const std::string& token) {
  return plausible(token) && tokens_.remove_session(crypto::sha256(token));
}

std::string OneTimeCodes::issue(const std::string& kind, int64_t user_id, const std::string& challenge,
                                int64_t ttl_seconds) {
  std::string code = crypto::random_token();
  tokens_.add_code(crypto::sha256(code), kind, user_id, challenge, clock_.now_seconds() + ttl_seconds);
  return code;
}

std::optional<store::CodeRecord> OneTimeCodes::peek(const std::string& code, const std::string& kind) {
  if (!plausible(code)) return std::nullopt;
  return tokens_.find_code(crypto::sha256(code), kind, clock_.now_seconds());
}

std::optional<store::CodeRecord> OneTimeCodes::take(const std::string& code, const std::string& kind) {
  if (!plausible(code)) return std::nullopt;
  return tokens_.take_code(crypto::sha256(code), kind, clock_.now_seconds());
}

int64_t OneTimeCodes::count_failure(const std::string& code) {
  // An implausible code counts as 0 attempts and never reaches the store.
  return plausible(code) ? tokens_.count_code_attempt(crypto::sha256(code)) : 0;
}

}  // namespace quillet
