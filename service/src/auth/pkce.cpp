/*
 * Recomputes the S256 challenge from a presented verifier and compares the two; a malformed value
 * on either side gives false before anything is hashed.
 */
#include "auth/pkce.h"

#include "crypto/encoding.h"
#include "crypto/hashes.h"

namespace quillet::pkce {

bool is_valid_challenge(std::string_view challenge) {
  // A 32-byte digest takes 43 Base64url characters once padding is left off.
  return challenge.size() == 43 && encoding::is_base64url_text(challenge);
}

bool verifier_matches(std::string_view verifier, std::string_view challenge) {
  if (verifier.size() < 43 || verifier.size() > 128 || !is_valid_challenge(challenge)) return false;
  for (char c : verifier) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
              c == '_' || c == '~';
    if (!ok) return false;
  }
  return crypto::constant_time_equal(encoding::base64url(crypto::sha256(verifier)), challenge);
}

}  // namespace quillet::pkce
