#pragma once
// Keys and signatures made with Debian's `minisign` tool, so that the updater is checked
// against the real format rather than against itself.
#include <optional>
#include <string>

#include "temp_dir.h"

namespace quillet::testing {

enum class SignatureForm { Prehashed, Legacy };

class MinisignKey {
public:
    // A new key pair without a password in `folder`; nullopt when minisign is not installed.
    static std::optional<MinisignKey> generate(const TempDir& folder, const std::string& name);

    // The public key file's text, and that text base64-encoded as product.json holds it.
    const std::string& public_key_text() const { return public_text_; }
    std::string configured_public_key() const;
    // The signature file's text for `file`; "" when minisign failed.
    std::string sign(const std::string& file, SignatureForm form, const std::string& trusted_comment = "release") const;

private:
    MinisignKey(std::string folder, std::string secret, std::string public_text)
        : folder_(std::move(folder)), secret_path_(std::move(secret)), public_text_(std::move(public_text)) {}
    std::string folder_;
    std::string secret_path_;
    std::string public_text_;
};

// Base64 (standard alphabet, padded).
std::string base64_encode(const std::string& bytes);

}  // namespace quillet::testing
