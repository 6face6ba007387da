#pragma once
// Proof keys for the browser sign-in: the S256 method only.
#include <string_view>

namespace quillet::pkce {

// 43 characters of the URL-safe Base64 alphabet: the SHA-256 of a verifier.
bool is_valid_challenge(std::string_view challenge);
// A verifier of 43 to 128 unreserved characters whose SHA-256 is the challenge.
bool verifier_matches(std::string_view verifier, std::string_view challenge);

}  // namespace quillet::pkce
