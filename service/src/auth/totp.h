#pragma once
// Time-based one-time passwords as authenticator apps make them: HMAC-SHA1, 6 digits,
// 30-second steps, one step of clock drift allowed either way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::totp {

constexpr int64_t kStepSeconds = 30;

std::string new_secret();  // 20 random bytes
std::string code_at_step(std::string_view secret, int64_t step);
// The step a code belongs to, when it matches the step of `now` or one next to it.
std::optional<int64_t> matching_step(std::string_view secret, std::string_view code, int64_t now);
std::string otpauth_uri(std::string_view secret, std::string_view account, std::string_view issuer);

}  // namespace quillet::totp
