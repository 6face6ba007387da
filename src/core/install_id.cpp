/*
 * Makes random UUIDs and keeps one in a file as the installation's id, reading the stored text
 * first and writing only when there is none to use.
 */
#include "install_id.h"

#include <array>
#include <string_view>

#include "file_io.h"
#include "random_bytes.h"

namespace quillet::core {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhitespace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhitespace);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string new_uuid_v4() {
    std::array<unsigned char, 16> bytes{};
    fill_random(bytes);
    // Only the top bits are replaced: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF on the next
    // line.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes fall after 8, 12, 16 and 20 digits; with 32 digits that gives 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

std::string get_install_id(const std::string& install_id_dir) {
    const std::string path = install_id_dir + "/" + kInstallIdFileName;
    // An unreadable file and a blank one both lead to a new id.
    if (auto stored = read_whole_file(path)) {
        const std::string_view id = trim(stored.value());
        if (!id.empty()) return std::string(id);
    }
    std::string id = new_uuid_v4();
    make_directories(install_id_dir);
    [[maybe_unused]] const Status written = write_file_atomically(path, id);
    return id;
}

}  // namespace quillet::core
