#pragma once
// minisign signatures (Ed25519): the prehashed form "ED" signs the BLAKE2b-512 hash of the
// file, the legacy form "Ed" the file itself. A signature holds the signing key's id, which
// must be the public key's, and a trusted comment covered by a second, global signature.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "../result.h"

namespace quillet::core::updater {

struct MinisignPublicKey {
    std::array<std::uint8_t, 8> key_id{};
    std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
    bool prehashed = false;
    std::array<std::uint8_t, 8> key_id{};
    std::array<std::uint8_t, 64> signature{};
    std::string trusted_comment;  // without the "trusted comment: " prefix
    std::array<std::uint8_t, 64> global_signature{};
};

inline constexpr const char* kBadSignatureText = "The update’s signature is not valid.";

// The public key file's text: an "untrusted comment:" line, then the key line (a bare key
// line is taken too).
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view file_text);
// The product's configured key: the public key file's text, base64-encoded once more.
Result<MinisignPublicKey> parse_configured_public_key(std::string_view base64_text);
// The signature file's four lines (a final line break is optional), or that text
// base64-encoded once more, as release manifests often carry it.
Result<MinisignSignature> parse_minisign_signature(std::string_view file_text);

// Checks the key id, the signature over `message` and the global signature over the
// trusted comment.
Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                       std::span<const std::uint8_t> message);
// The same for a file on disk, read in pieces (the prehashed form) or mapped (legacy).
Status verify_minisign_file(const MinisignPublicKey& key, std::string_view signature_text, const std::string& path);

}  // namespace quillet::core::updater
