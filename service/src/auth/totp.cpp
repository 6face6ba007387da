/*
 * Derives six-digit codes from a secret and a step number, and checks a code by recomputing it for
 * the steps around the given time.
 */
#include "auth/totp.h"

#include <cstdio>

#include "core/text.h"
#include "crypto/encoding.h"
#include "crypto/hashes.h"

namespace quillet::totp {

std::string new_secret() { return crypto::random_bytes(20); }

std::string code_at_step(std::string_view secret, int64_t step) {
  char counter[8];
  // Big-endian, lowest byte last: step 258 ends in the bytes 1 and 2.
  for (int i = 7; i >= 0; --i) {
    counter[i] = static_cast<char>(step & 0xff);
    step >>= 8;
  }
  std::string mac = crypto::hmac_sha1(secret, std::string_view(counter, 8));
  // The offset is 0 to 15, so the four bytes read from it end at index 18 at most, inside the
  // 20-byte MAC.
  int offset = mac[19] & 0x0f;
  uint32_t bin = (static_cast<uint32_t>(mac[offset] & 0x7f) << 24) |
                 (static_cast<uint32_t>(static_cast<unsigned char>(mac[offset + 1])) << 16) |
                 (static_cast<uint32_t>(static_cast<unsigned char>(mac[offset + 2])) << 8) |
                 static_cast<uint32_t>(static_cast<unsigned char>(mac[offset + 3]));
  char out[8];
  // Zero-padded, so 5000042 becomes 000042.
  std::snprintf(out, sizeof out, "%06u", bin % 1000000u);
  return out;
}

std::optional<int64_t> matching_step(std::string_view secret, std::string_view code, int64_t now) {
  if (code.size() != 6) return std::nullopt;
  for (char c : code)
    if (c < '0' || c > '9') return std::nullopt;
  // With now at 95 the current step is 3, and codes of steps 2 to 4 match.
  int64_t current = now / kStepSeconds;
  for (int64_t step : {current - 1, current, current + 1})
    if (crypto::constant_time_equal(code_at_step(secret, step), code)) return step;
  return std::nullopt;
}

std::string otpauth_uri(std::string_view secret, std::string_view account, std::string_view issuer) {
  return "otpauth://totp/" + text::url_encode(issuer) + ":" + text::url_encode(account) +
         "?secret=" + encoding::base32(secret) + "&issuer=" + text::url_encode(issuer) +
         "&algorithm=SHA1&digits=6&period=30";
}

}  // namespace quillet::totp
