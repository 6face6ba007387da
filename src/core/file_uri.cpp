/*
 * Makes a path absolute, folds "." and ".." by text alone without resolving links, then encodes
 * the result byte by byte.
 */
#include "file_uri.h"

#include <filesystem>

namespace quillet::core {
namespace {

bool is_unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string file_uri_for_path(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If the path cannot be made absolute, it is placed under "/", so "a.pdf" becomes "/a.pdf".
    if (error) absolute = std::filesystem::path("/") / path;
    const std::string normal = absolute.lexically_normal().string();

    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    uri.reserve(uri.size() + normal.size() * 3);
    // Reading the bytes as unsigned keeps c >> 4 within 0 to 15: byte 0xC3 becomes "%C3".
    for (const unsigned char c : normal) {
        if (is_unreserved(c) || c == '/') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0x0F];
        }
    }
    return uri;
}

}  // namespace quillet::core
