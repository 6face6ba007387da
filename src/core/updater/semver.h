#pragma once
// Semantic versions (semver.org 2.0): MAJOR.MINOR.PATCH, an optional pre-release after "-"
// and optional build data after "+", which takes no part in ordering.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::core::updater {

struct SemVer {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> prerelease;  // dot-separated identifiers; empty for a release
};

// nullopt for anything that is not a strict semantic version (leading zeros, empty
// identifiers, a "v" prefix, blanks, numbers beyond 64 bits).
std::optional<SemVer> parse_semver(std::string_view text);

// Precedence: numbers first; a pre-release comes before its release; pre-release
// identifiers compare numerically when both are numbers, numbers before words.
std::strong_ordering compare_semver(const SemVer& a, const SemVer& b);

}  // namespace quillet::core::updater
