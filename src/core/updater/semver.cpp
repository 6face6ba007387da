/*
 * Parses semantic versions and orders them. Parsing peels the text from the right, build data
 * first, then the pre-release, and what remains must be exactly three numbers. Comparison relies
 * on that parsing: it reads all-digit identifiers as numbers without testing that the conversion
 * worked, so both versions should come from parse_semver.
 */
#include "semver.h"

#include <algorithm>
#include <charconv>

namespace quillet::core::updater {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ident_char(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; }
bool all_digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_digit); }

// A numeric identifier: digits, no leading zero unless it is "0", fits 64 bits.
std::optional<std::uint64_t> number(std::string_view s) {
    if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A number beyond 64 bits reports an error here instead of wrapping.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Empty pieces are kept, so "1..2" gives "1", "" and "2", and empty text gives one empty piece.
// The callers depend on this to refuse them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// With `numeric_rules` an all-digit identifier must also pass number(), so "01" is refused in a
// pre-release but accepted in build data.
bool valid_identifiers(std::string_view s, bool numeric_rules) {
    for (auto part : split(s, '.')) {
        if (part.empty() || !std::all_of(part.begin(), part.end(), is_ident_char)) return false;
        if (numeric_rules && all_digits(part) && !number(part)) return false;
    }
    return true;
}

}  // namespace

std::optional<SemVer> parse_semver(std::string_view text) {
    // Build data goes first because it may itself hold a "-": in "1.0.0+a-b" there is no
    // pre-release.
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        if (!valid_identifiers(text.substr(plus + 1), false)) return std::nullopt;
        text = text.substr(0, plus);
    }
    SemVer version;
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        const auto pre = text.substr(dash + 1);
        if (!valid_identifiers(pre, true)) return std::nullopt;
        for (auto part : split(pre, '.')) version.prerelease.emplace_back(part);
        text = text.substr(0, dash);
    }
    const auto core = split(text, '.');
    if (core.size() != 3) return std::nullopt;
    const auto major = number(core[0]), minor = number(core[1]), patch = number(core[2]);
    if (!major || !minor || !patch) return std::nullopt;
    version.major = *major;
    version.minor = *minor;
    version.patch = *patch;
    return version;
}

std::strong_ordering compare_semver(const SemVer& a, const SemVer& b) {
    if (auto c = a.major <=> b.major; c != 0) return c;
    if (auto c = a.minor <=> b.minor; c != 0) return c;
    if (auto c = a.patch <=> b.patch; c != 0) return c;
    // A release outranks its own pre-releases.
    if (a.prerelease.empty() || b.prerelease.empty()) return a.prerelease.empty() <=> b.prerelease.empty();
    const std::size_t n = std::min(a.prerelease.size(), b.prerelease.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto& x = a.prerelease[i];
        const auto& y = b.prerelease[i];
        const bool xn = all_digits(x), yn = all_digits(y);
        if (xn && yn) {
            if (auto c = *number(x) <=> *number(y); c != 0) return c;
        } else if (xn != yn) {
            // A number ranks below a word, so 1.0.0-1 comes before 1.0.0-alpha.
            return xn ? std::strong_ordering::less : std::strong_ordering::greater;
        } else if (auto c = x.compare(y) <=> 0; c != 0) {
            return c;
        }
    }
    // With all shared identifiers equal the longer list ranks higher: alpha comes before alpha.1.
    return a.prerelease.size() <=> b.prerelease.size();
}

}  // namespace quillet::core::updater
