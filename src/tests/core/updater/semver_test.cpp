/*
 * Checks version parsing and ordering together: pairs of version strings are parsed and compared
 * through one helper, then a list of malformed strings must yield no version at all. A last full
 * example shows how the parts of a version are split up.
 */
#include "updater/semver.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet::core::updater {
namespace {

// Folds the comparison into -1, 0 or 1 so it can stand in a table. Text that doesn't parse gives
// 99, which matches no expected value and avoids dereferencing an empty optional.
int order(const std::string& a, const std::string& b) {
    const auto x = parse_semver(a);
    const auto y = parse_semver(b);
    EXPECT_TRUE(x && y) << a << " / " << b;
    if (!x || !y) return 99;
    const auto c = compare_semver(*x, *y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TEST(SemVer, OrdersVersionsByPrecedence) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // The last pair sits at the top of the unsigned 64-bit range and differs by one, which a
    // comparison through double would lose.
    const Case cases[] = {
        {"1.2.8", "1.2.9", -1},
        {"1.2.10", "1.2.9", 1},           // numbers, not text
        {"1.10.0", "1.9.99", 1},
        {"2.0.0", "1.99.99", 1},
        {"1.2.8", "1.2.8", 0},
        {"1.2.8+build.5", "1.2.8", 0},    // build data takes no part
        {"1.3.0-beta.1", "1.3.0", -1},    // a pre-release comes before its release
        {"1.3.0-beta.1", "1.2.8", 1},
        {"1.0.0-alpha", "1.0.0-alpha.1", -1},
        {"1.0.0-alpha.1", "1.0.0-alpha.beta", -1},  // numbers before words
        {"1.0.0-alpha.beta", "1.0.0-beta", -1},
        {"1.0.0-beta.2", "1.0.0-beta.11", -1},      // numeric identifiers as numbers
        {"1.0.0-rc.1", "1.0.0", -1},
        {"18446744073709551615.0.0", "18446744073709551614.0.0", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(order(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(SemVer, RefusesWhatIsNotAVersion) {
    // 18446744073709551616 is 2^64, one more than 64 bits hold: it must be refused, not wrapped to
    // 0.
    for (const char* text : {"", "1", "1.2", "1.2.3.4", "v1.2.3", " 1.2.3", "1.2.3 ", "01.2.3", "1.02.3", "1.2.03",
                             "1.2.3-", "1.2.3-01", "1.2.3-a..b", "1.2.3+", "1.2.3+a_b", "1.2.x", "-1.2.3",
                             "18446744073709551616.0.0", "1.2.3-beta\n"}) {
        EXPECT_FALSE(parse_semver(text).has_value()) << '"' << text << '"';
    }
    // The pre-release is split at its dots and kept as text, so "2" stays a string; the build part
    // after + doesn't end up in it.
    const auto parsed = parse_semver("3.4.5-rc.2+sha.abc");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->major, 3u);
    EXPECT_EQ(parsed->minor, 4u);
    EXPECT_EQ(parsed->patch, 5u);
    EXPECT_EQ(parsed->prerelease, (std::vector<std::string>{"rc", "2"}));
}

}  // namespace
}  // namespace quillet::core::updater
