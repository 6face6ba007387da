/*
 * Checks the two-way conversion between a path's raw bytes and its UTF-8 text form. Bytes that are
 * valid UTF-8 pass through, and each other byte becomes a NUL and two hex digits, which is
 * unambiguous because a path cannot contain NUL. The way back undoes this, and yields no path when
 * a NUL does not begin a proper escape.
 */
#include "path_text.h"

#include <gtest/gtest.h>

#include "utf8.h"

namespace quillet::core {
namespace {

TEST(PathText, RoundTripsEveryPathAndGivesValidUtf8) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"/home/ann/Report.pdf", "/home/ann/Report.pdf"},
        {"/home/ann/caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x93\x84.pdf", "/home/ann/caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x93\x84.pdf"},
        // Latin-1 names: each byte that is not UTF-8 becomes NUL and two hex digits.
        {"/srv/Caf\xE9.pdf", std::string("/srv/Caf\0e9.pdf", 15)},
        {"/srv/\xC9t\xE9/r\xE9sum\xE9.PDF", std::string("/srv/\0c9t\0e9/r\0e9sum\0e9.PDF", 27)},
        // Truncated, overlong, surrogate and out-of-range sequences are escaped byte by byte,
        // the valid characters beside them kept.
        {"a\xC3", std::string("a\0c3", 4)},
        {"\xC0\xAF\xC3\xA9", std::string("\0c0\0af\xC3\xA9", 8)},
        {"\xED\xA0\x80", std::string("\0ed\0a0\0" "80", 9)},
        {"\xF4\x90\x80\x80x", std::string("\0f4\0" "90\0" "80\0" "80x", 13)},
        {"\xFF\xFE", std::string("\0ff\0fe", 6)},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string text = path_to_text(c.bytes);
        EXPECT_EQ(text, c.text) << c.bytes;
        EXPECT_TRUE(is_valid_utf8(text)) << c.bytes;
        EXPECT_EQ(path_from_text(text), c.bytes) << c.bytes;
    }
}

TEST(PathText, AcceptsEscapesInEitherLetterCase) {
    EXPECT_EQ(path_from_text(std::string("Caf\0E9.pdf", 10)), "Caf\xE9.pdf");
    EXPECT_EQ(path_from_text(std::string("Caf\0e9.pdf", 10)), "Caf\xE9.pdf");
}

TEST(PathText, ATextWithAStrayNulNamesNoFile) {
    // Covers a NUL with no, one or two unusable digits after it. The 00 case is well formed but
    // would put a NUL into the path, and -1 would pass a number parser that takes signs. The
    // literal is split before 00 because \000 would be read as one octal escape.
    for (const std::string& text : {std::string("\0", 1), std::string("a\0", 2), std::string("a\0e", 3),
                                    std::string("a\0zz.pdf", 8), std::string("a\0" "00.pdf", 8),
                                    std::string("a\0-1.pdf", 8)}) {
        EXPECT_EQ(path_from_text(text), std::nullopt) << text.size();
    }
}

}  // namespace
}  // namespace quillet::core
