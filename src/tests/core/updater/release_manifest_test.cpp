/*
 * Checks how parse_release_manifest turns the JSON text of an update manifest into the entry for
 * one target, or into an error. A full sample manifest covers the successful read; the other tests
 * pass shortened, broken or oversized text with the same linux target. Success is tested before
 * value() or error() is read, so a wrong result shows up as a failed check and not as a read of
 * something absent.
 */
#include "updater/release_manifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace quillet::core::updater {
namespace {

// Two platforms with different urls and signatures, so a parser that took the first entry instead
// of the requested one would be caught.
const char* const kGood = R"({
  "version": "1.3.0",
  "notes": "Faster search.",
  "pub_date": "2026-12-01T10:00:00Z",
  "platforms": {
    "windows-x86_64": {"url": "https://dl.example/q.msi", "signature": "w"},
    "linux-x86_64": {"url": "https://dl.example/quillet-pdf-1.3.0-linux-x86_64.tar.gz", "signature": "sig-text"}
  }
})";

TEST(ReleaseManifest, ReadsTheEntryForThisSystem) {
    const auto entry = parse_release_manifest(kGood, kLinuxTarget);
    ASSERT_TRUE(entry) << entry.error().message;
    EXPECT_EQ(entry.value().version, "1.3.0");
    EXPECT_EQ(entry.value().semver.minor, 3u);
    EXPECT_EQ(entry.value().notes, "Faster search.");
    EXPECT_EQ(entry.value().pub_date, "2026-12-01T10:00:00Z");
    EXPECT_EQ(entry.value().url, "https://dl.example/quillet-pdf-1.3.0-linux-x86_64.tar.gz");
    EXPECT_EQ(entry.value().signature, "sig-text");
    // Compared as parsed JSON, so spacing and key order don't matter, but raw_json must still hold
    // the whole manifest, the windows entry included.
    EXPECT_EQ(nlohmann::json::parse(entry.value().raw_json), nlohmann::json::parse(kGood));
}

TEST(ReleaseManifest, NotesAndDateAreOptional) {
    const auto entry = parse_release_manifest(
        R"({"version":"2.0.0","platforms":{"linux-x86_64":{"url":"https://x/y","signature":"s"}}})", kLinuxTarget);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry.value().notes, "");
    EXPECT_EQ(entry.value().pub_date, "");
}

TEST(ReleaseManifest, RefusesBrokenManifests) {
    // Wrong types are refused, not converted: version 130 and signature 7 are numbers, platforms
    // [] is an array. A well-formed manifest with only a windows entry fails too, because nothing
    // in it fits the linux target.
    const char* const cases[] = {
        "",
        "not json",
        "<html>502 Bad Gateway</html>",
        "[1,2,3]",
        R"("1.3.0")",
        R"({"version":"1.3.0","platforms":{"linux-x86_64":{"url":"https://x/y","signature":"s"})",  // cut short
        R"({"platforms":{"linux-x86_64":{"url":"https://x/y","signature":"s"}}})",               // no version
        R"({"version":"one","platforms":{"linux-x86_64":{"url":"https://x/y","signature":"s"}}})",
        R"({"version":130,"platforms":{"linux-x86_64":{"url":"https://x/y","signature":"s"}}})",
        R"({"version":"1.3.0"})",                                                                  // no platforms
        R"({"version":"1.3.0","platforms":[]})",
        R"({"version":"1.3.0","platforms":{"windows-x86_64":{"url":"https://x/y","signature":"s"}}})",
        R"({"version":"1.3.0","platforms":{"linux-x86_64":"https://x/y"}})",
        R"({"version":"1.3.0","platforms":{"linux-x86_64":{"signature":"s"}}})",
        R"({"version":"1.3.0","platforms":{"linux-x86_64":{"url":"https://x/y"}}})",
        R"({"version":"1.3.0","platforms":{"linux-x86_64":{"url":"https://x/y","signature":7}}})",
    };
    for (const char* text : cases) {
        const auto entry = parse_release_manifest(text, kLinuxTarget);
        EXPECT_FALSE(entry) << text;
        if (!entry) {
            EXPECT_FALSE(entry.error().message.empty());
        }
    }
}

TEST(ReleaseManifest, RefusesAnOversizedAnswer) {
    // The padding alone is kMaxManifestBytes long, so the JSON around it takes the text over the
    // limit. The rest is valid, which leaves size as the only ground for refusal.
    std::string huge = R"({"version":"1.3.0","notes":")" + std::string(kMaxManifestBytes, 'a') +
                       R"(","platforms":{"linux-x86_64":{"url":"https://x/y","signature":"s"}}})";
    EXPECT_FALSE(parse_release_manifest(huge, kLinuxTarget));
}

}  // namespace
}  // namespace quillet::core::updater
