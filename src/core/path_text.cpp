/*
 * Converts path bytes to UTF-8 text and back without losing a byte. path_to_text copies valid
 * sequences and escapes the other bytes one at a time; path_from_text undoes this and refuses
 * broken escapes. Text without a NUL passes through unchanged in both directions.
 */
#include "path_text.h"

#include <cstddef>

#include "utf8.h"

namespace quillet::core {
namespace {

constexpr char kEscape = '\0';

// The length of the valid UTF-8 sequence starting at `at`, or 0 when there is none.
std::size_t valid_sequence_at(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // The lead byte only suggests a length; is_valid_utf8 makes the decision. A stray continuation
    // byte such as 0x80 gets length 2 here and is then rejected.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > bytes.size()) return 0;
    return is_valid_utf8(bytes.substr(at, length)) ? length : 0;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string path_to_text(std::string_view path_bytes) {
    if (is_valid_utf8(path_bytes) && path_bytes.find(kEscape) == std::string_view::npos) {
        return std::string(path_bytes);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(path_bytes.size() + 8);
    std::size_t at = 0;
    while (at < path_bytes.size()) {
        // NUL is valid UTF-8, so it needs its own test to keep it from being copied as if it began
        // an escape. In "caf" followed by 0xE9, the last byte asks for three bytes, only one is
        // left, and it becomes NUL, 'e', '9'.
        const std::size_t length = path_bytes[at] == kEscape ? 0 : valid_sequence_at(path_bytes, at);
        if (length > 0) {
            text.append(path_bytes.substr(at, length));
            at += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(path_bytes[at]);
        text += kEscape;
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
        ++at;
    }
    return text;
}

std::optional<std::string> path_from_text(std::string_view text) {
    if (text.find(kEscape) == std::string_view::npos) return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != kEscape) {
            bytes += text[at];
            continue;
        }
        if (at + 2 >= text.size()) return std::nullopt;
        const int high = hex_value(text[at + 1]);
        const int low = hex_value(text[at + 2]);
        // An escaped zero is refused because no path can contain that byte. For "e9" the next line
        // computes 14 * 16 + 9 = 233, which is 0xE9.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return bytes;
}

}  // namespace quillet::core
