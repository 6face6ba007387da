/*
 * Parses minisign keys and signatures and checks them with libsodium, for a message in memory or a
 * file on disk. Text goes through line splitting and strict base64 decoding into fixed-size
 * structures, whose exact lengths are checked before any bytes are copied. Verification then
 * compares key ids, checks the main signature, and last checks the global signature over the
 * trusted comment; success needs all three. The file variant hashes in pieces for the prehashed
 * form and maps the file for the legacy form.
 */
#include "minisign.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "../unique_fd.h"

namespace quillet::core::updater {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
// The trailing space belongs to the prefix: what follows it is the signed comment, and one extra
// character would make the global signature fail.
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
// Longer lines than this are no part of a minisign file.
constexpr std::size_t kMaxLine = 8192;

Error bad_key() { return Error{"The updater’s public key is not valid."}; }
Error bad_signature() { return Error{kBadSignatureText}; }

bool sodium_ready() {
    // The static is initialized once, even with several threads calling. sodium_init returns 1
    // when the library was already set up, hence the test for >= 0.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text) {
    if (!sodium_ready() || text.size() > kMaxLine) return std::nullopt;
    // Four characters give three bytes, and the extra 3 leave room for an incomplete last group. A
    // key line of 56 characters gets 45 bytes of room and decodes to 42.
    std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // No characters are skipped, so a space or line break inside the text is not tolerated.
    // Because an end pointer is passed, libsodium stops at the first foreign character without
    // reporting an error; comparing it with the end of the text is what rejects trailing content.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

// The file's lines without their line breaks ("\n" or "\r\n"); a final empty line is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
    // The views point into the caller's text, which must outlive them. Blank lines in the middle
    // are kept, so they count when the parsers check the number of lines.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto at = text.find('\n');
        auto line = text.substr(0, at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return lines;
}

// Reads N bytes without a length check; callers must have checked the size of the source first.
template <std::size_t N>
void copy_into(std::array<std::uint8_t, N>& to, const std::uint8_t* from) {
    std::memcpy(to.data(), from, N);
}

bool verify_detached(const std::array<std::uint8_t, 64>& signature, const std::uint8_t* message, std::size_t length,
                     const MinisignPublicKey& key) {
    return crypto_sign_verify_detached(signature.data(), message, length, key.key.data()) == 0;
}

// The global signature covers the 64 bytes of the main signature followed by the comment. This
// ties the comment to that one signature, so it cannot be moved to another.
Status check_trusted_comment(const MinisignPublicKey& key, const MinisignSignature& signature) {
    std::vector<std::uint8_t> signed_part(signature.signature.begin(), signature.signature.end());
    signed_part.insert(signed_part.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
    if (!verify_detached(signature.global_signature, signed_part.data(), signed_part.size(), key)) return bad_signature();
    return success();
}

// The id is only a label: a match proves nothing about the message, but a mismatch allows a
// clearer error than a failed signature.
Status check_key_id(const MinisignPublicKey& key, const MinisignSignature& signature) {
    if (signature.key_id != key.key_id) return Error{"The update was signed with another key."};
    return success();
}

}  // namespace

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view file_text) {
    auto lines = lines_of(file_text);
    if (!lines.empty() && lines.front().starts_with(kUntrustedPrefix)) lines.erase(lines.begin());
    if (lines.size() != 1) return bad_key();
    const auto raw = base64_decode(lines.front());
    // The 42 bytes are a 2-byte algorithm mark, the 8-byte key id and the 32-byte key, which gives
    // the offsets 2 and 10 below.
    if (!raw || raw->size() != 42 || (*raw)[0] != 'E' || (*raw)[1] != 'd') return bad_key();
    MinisignPublicKey key;
    copy_into(key.key_id, raw->data() + 2);
    copy_into(key.key, raw->data() + 10);
    return key;
}

Result<MinisignPublicKey> parse_configured_public_key(std::string_view base64_text) {
    const auto file_text = base64_decode(base64_text);
    if (!file_text) return bad_key();
    return parse_minisign_public_key(std::string_view(reinterpret_cast<const char*>(file_text->data()), file_text->size()));
}

Result<MinisignSignature> parse_minisign_signature(std::string_view file_text) {
    // Manifests carry the signature file either as it is or base64-encoded once more.
    if (!file_text.starts_with(kUntrustedPrefix)) {
        // The length limit in base64_decode applies here to the whole encoded file, not to one
        // line. Each decoding makes the text shorter, so the recursion comes to an end.
        const auto decoded = base64_decode(file_text);
        if (!decoded || decoded->empty() || decoded->front() != 'u') return bad_signature();
        return parse_minisign_signature(std::string_view(reinterpret_cast<const char*>(decoded->data()), decoded->size()));
    }
    const auto lines = lines_of(file_text);
    if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix))
        return bad_signature();
    const auto raw = base64_decode(lines[1]);
    // 74 bytes are the 2-byte mark, the 8-byte key id and the 64-byte signature. The second letter
    // of the mark selects the form: 'D' for prehashed, 'd' for legacy.
    if (!raw || raw->size() != 74 || (*raw)[0] != 'E') return bad_signature();
    MinisignSignature signature;
    if ((*raw)[1] == 'D') {
        signature.prehashed = true;
    } else if ((*raw)[1] != 'd') {
        return bad_signature();
    }
    copy_into(signature.key_id, raw->data() + 2);
    copy_into(signature.signature, raw->data() + 10);
    // This must be a copy: in the base64-encoded case the lines point into a buffer that is freed
    // when the outer call returns.
    signature.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
    const auto global = base64_decode(lines[3]);
    if (!global || global->size() != 64) return bad_signature();
    copy_into(signature.global_signature, global->data());
    return signature;
}

Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                       std::span<const std::uint8_t> message) {
    if (!sodium_ready()) return bad_signature();
    if (auto id = check_key_id(key, signature); !id) return id;
    if (signature.prehashed) {
        // BLAKE2b mixes the output length into its result, so the hash must have the full 64 bytes
        // that were signed; a shorter one would not be a prefix of it.
        std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
        crypto_generichash(hash.data(), hash.size(), message.data(), message.size(), nullptr, 0);
        if (!verify_detached(signature.signature, hash.data(), hash.size(), key)) return bad_signature();
    } else if (!verify_detached(signature.signature, message.data(), message.size(), key)) {
        return bad_signature();
    }
    return check_trusted_comment(key, signature);
}

Status verify_minisign_file(const MinisignPublicKey& key, std::string_view signature_text, const std::string& path) {
    auto signature = parse_minisign_signature(signature_text);
    if (!signature) return signature.error();
    if (!sodium_ready()) return bad_signature();
    if (auto id = check_key_id(key, signature.value()); !id) return id;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // fstat asks the open descriptor, not the path, so type and size belong to the very file that
    // is read below.
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return Error{"Could not read the update."};

    if (signature.value().prehashed) {
        crypto_generichash_state state;
        crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
        // Reading in 64 KiB pieces keeps memory use constant however large the file is. The hash
        // equals the one verify_minisign computes over the whole message.
        std::vector<std::uint8_t> piece(1 << 16);
        while (true) {
            const ssize_t got = ::read(fd.get(), piece.data(), piece.size());
            // A read interrupted by a signal is repeated; nothing was consumed, so the hash stays
            // correct.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return Error{"Could not read the update."};
            if (got == 0) break;
            crypto_generichash_update(&state, piece.data(), static_cast<std::size_t>(got));
        }
        std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
        crypto_generichash_final(&state, hash.data(), hash.size());
        if (!verify_detached(signature.value().signature, hash.data(), hash.size(), key)) return bad_signature();
        return check_trusted_comment(key, signature.value());
    }

    // The legacy form signs the whole file at once.
    const auto size = static_cast<std::size_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file is verified as an empty message.
    if (size == 0) return verify_minisign(key, signature.value(), {});
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (mapped == MAP_FAILED) return Error{"Could not read the update."};
    // The mapping must last until verification is done. The outcome keeps no view into it, so it
    // can be returned after unmapping.
    auto outcome = verify_minisign(key, signature.value(), {static_cast<const std::uint8_t*>(mapped), size});
    ::munmap(mapped, size);
    return outcome;
}

}  // namespace quillet::core::updater
