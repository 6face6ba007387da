#pragma once
// The release manifest ("latest.json"): the newest release's `version`, `notes`, `pub_date`
// and, per target ("linux-x86_64"), the archive's `url` and its minisign `signature`.
#include <string>
#include <string_view>

#include "../result.h"
#include "semver.h"

namespace quillet::core::updater {

inline constexpr const char* kLinuxTarget = "linux-x86_64";
// A manifest is a few kilobytes; anything much larger is not one.
inline constexpr std::size_t kMaxManifestBytes = 1 << 20;

struct ReleaseEntry {
    std::string version;
    SemVer semver;
    std::string notes;     // "" when absent
    std::string pub_date;  // "" when absent
    std::string url;
    std::string signature;  // the minisign signature file's text
    std::string raw_json;   // the manifest as received (an object)
};

// The entry for `target`. Errors: not JSON or not an object, no valid `version`, no entry
// for the target, an entry without a string `url` or `signature`.
Result<ReleaseEntry> parse_release_manifest(std::string_view json_text, std::string_view target);

}  // namespace quillet::core::updater
