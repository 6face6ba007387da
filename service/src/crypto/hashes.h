#pragma once
// Digests, MACs and random bytes. SHA-256 and HMAC-SHA256 come from libsodium; HMAC-SHA1
// (only for TOTP, which the authenticator apps fix to SHA-1) from OpenSSL.
#include <string>
#include <string_view>

namespace quillet::crypto {

std::string random_bytes(size_t n);
// 32 random bytes, URL-safe Base64: session tokens, one-time codes, link secrets.
std::string random_token();
std::string sha256(std::string_view data);
std::string hmac_sha256(std::string_view key, std::string_view data);
std::string hmac_sha1(std::string_view key, std::string_view data);
bool constant_time_equal(std::string_view a, std::string_view b);

}  // namespace quillet::crypto
