/*
 * Checks is_valid_utf8 against well-formed text of one to four bytes per character and against one
 * sample for each kind of malformed sequence.
 */
#include "utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet::core {
namespace {

TEST(Utf8, AcceptsWellFormedText) {
    // The explicit length 10 keeps the text after the embedded NUL; without it the string would
    // end at "nul".
    for (const std::string& text : std::vector<std::string>{"", "{\"railOpen\":false}", "caf\xC3\xA9", "\xE2\x80\x9Cquoted\xE2\x80\x9D",
                                   "\xF0\x9F\x93\x84 pdf", std::string("nul\0inside", 10)}) {
        EXPECT_TRUE(is_valid_utf8(text)) << text;
    }
}

// For example, F4 90 80 80 would decode to 0x110000, one past the last code point, and ED A0 80 to
// the surrogate 0xD800.
TEST(Utf8, RejectsMalformedText) {
    const std::string cases[] = {
        "\xFF{}",              // never valid
        "caf\xE9",             // Latin-1
        "\xC0\xAF",            // overlong "/"
        "\xE0\x80\xAF",        // overlong, three bytes
        "\xED\xA0\x80",        // surrogate
        "\xF4\x90\x80\x80",    // above U+10FFFF
        "\xE2\x80",            // cut short
        "\x80",                // lone continuation byte
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(is_valid_utf8(text)) << ::testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace quillet::core
