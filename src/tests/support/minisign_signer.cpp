/*
 * Runs the external minisign program to make key pairs and sign files, then reads its output files
 * back as strings. A key object exists only after generation succeeded, and it holds paths rather
 * than the secret itself, so its folder must still exist when signing.
 */
#include "minisign_signer.h"

#include <sodium.h>

#include <chrono>
#include <vector>

#include "child_process.h"

namespace quillet::testing {

using namespace std::chrono_literals;

std::string base64_encode(const std::string& bytes) {
    // The length macro counts the closing NUL, so 3 input bytes reserve 5 chars and the result can
    // be read as a C string.
    std::vector<char> out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL));
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    return std::string(out.data());
}

std::optional<MinisignKey> MinisignKey::generate(const TempDir& folder, const std::string& name) {
    const std::string pub = folder / (name + ".pub");
    const std::string sec = folder / (name + ".key");
    // -W skips the password prompt, which would otherwise wait for input; -f overwrites an earlier
    // pair with this name.
    if (run_program({"minisign", "-G", "-W", "-f", "-p", pub, "-s", sec}, folder / (name + ".log"), 20s) != 0)
        return std::nullopt;
    return MinisignKey(folder.path(), sec, read_text(pub));
}

std::string MinisignKey::configured_public_key() const { return base64_encode(public_text_); }

std::string MinisignKey::sign(const std::string& file, SignatureForm form, const std::string& trusted_comment) const {
    const std::string signature = file + ".minisig";
    std::vector<std::string> argv{"minisign", "-S", "-s", secret_path_, "-m", file, "-x", signature, "-t", trusted_comment};
    if (form == SignatureForm::Legacy) argv.push_back("-l");
    if (run_program(argv, folder_ + "/sign.log", 20s) != 0) return {};
    return read_text(signature);
}

}  // namespace quillet::testing
