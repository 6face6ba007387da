#pragma once
// Session tokens: 32 random bytes given to the client once; the service keeps only their
// SHA-256, with an expiry.
#include <optional>
#include <string>

#include "core/clock.h"
#include "store/stores.h"

namespace quillet {

constexpr const char* kDesktopSession = "desktop";
constexpr const char* kWebSession = "web";

class Sessions {
public:
  Sessions(store::TokenStore& tokens, const Clock& clock) : tokens_(tokens), clock_(clock) {}
  std::string issue(int64_t user_id, const std::string& kind, int64_t lifetime_seconds);
  std::optional<store::SessionRecord> find(const std::string& token, const std::string& kind);
  // A new token with a new lifetime in place of a valid one, which stops working.
  std::optional<std::string> refresh(const std::string& token, const std::string& kind, int64_t lifetime_seconds);
  bool revoke(const std::string& token);
  void revoke_all(int64_t user_id) { tokens_.remove_sessions_of(user_id); }

private:
  store::TokenStore& tokens_;
  const Clock& clock_;
};

// Single-use codes (browser sign-in codes, second-factor challenges, reset links), kept as
// hashes like the tokens.
class OneTimeCodes {
public:
  OneTimeCodes(store::TokenStore& tokens, const Clock& clock) : tokens_(tokens), clock_(clock) {}
  std::string issue(const std::string& kind, int64_t user_id, const std::string& challenge, int64_t ttl_seconds);
  std::optional<store::CodeRecord> peek(const std::string& code, const std::string& kind);
  std::optional<store::CodeRecord> take(const std::string& code, const std::string& kind);
  int64_t count_failure(const std::string& code);
  void drop(const std::string& code, const std::string& kind) { (void)take(code, kind); }
  void drop_all(int64_t user_id, const std::string& kind) { tokens_.remove_codes_of(user_id, kind); }

private:
  store::TokenStore& tokens_;
  const Clock& clock_;
};

}  // namespace quillet
