#pragma once
// The service's master key (32 random bytes in a file readable only by the service) and the
// purpose-bound keys derived from it. Also the sealing of small secrets at rest.
#include <optional>
#include <string>
#include <string_view>

namespace quillet::crypto {

struct SecretKeys {
  std::string totp_sealing;    // secretbox key for TOTP secrets
  std::string download_links;  // HMAC key for signed download links
  std::string csrf;            // HMAC key for form tokens
  std::string telemetry;       // HMAC key that turns install ids into opaque counters
};

struct KeyLoadResult {
  std::optional<SecretKeys> keys;
  std::string error;
};

// Reads the key file, creating it (mode 0600, never overwriting) when it does not exist.
KeyLoadResult load_or_create_keys(const std::string& path);

std::string seal(std::string_view key, std::string_view plain);
std::optional<std::string> open_sealed(std::string_view key, std::string_view sealed);

}  // namespace quillet::crypto
