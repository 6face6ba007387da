// libFuzzer target: the release manifest reader and the minisign signature and key readers
// take any bytes without crashing, hanging or reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "updater/minisign.h"
#include "updater/release_manifest.h"

using namespace quillet::core::updater;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)parse_release_manifest(text, kLinuxTarget);
    (void)parse_minisign_public_key(text);
    (void)parse_configured_public_key(text);
    if (auto signature = parse_minisign_signature(text)) {
        // A parsed signature goes on to verification over its own bytes with a fixed key.
        static const auto key = parse_minisign_public_key(
            "untrusted comment: minisign public key 915CD4085B754AA1\n"
            "RWShSnVbCNRckckHxG8JhP0ma2boTq3HdWenifPdrvbHReSh5x0wE/LO\n");
        if (key) (void)verify_minisign(key.value(), signature.value(), {data, size});
    }
    return 0;
}
