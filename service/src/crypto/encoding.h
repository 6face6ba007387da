#pragma once
// Byte encodings: URL-safe Base64 without padding (tokens, codes, PKCE), standard Base64 with
// padding (font programs in JSON answers), hex, Base32 (TOTP).
#include <optional>
#include <string>
#include <string_view>

namespace quillet::encoding {

std::string base64url(std::string_view bytes);
std::string base64(std::string_view bytes);
std::optional<std::string> from_base64url(std::string_view text);
bool is_base64url_text(std::string_view text);
std::string hex(std::string_view bytes);
std::string base32(std::string_view bytes);  // RFC 4648 alphabet, no padding

}  // namespace quillet::encoding
