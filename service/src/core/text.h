#pragma once
// Small text rules shared by the API and the website.
#include <string>
#include <string_view>

namespace quillet::text {

std::string trim(std::string_view s);
std::string lower_ascii(std::string_view s);
// Trimmed and lower-cased; the form every e-mail is stored and compared in.
std::string normalize_email(std::string_view s);
// Something "@" something "." something, no blanks or control characters, at most 254 bytes.
bool is_plausible_email(std::string_view email);
bool is_valid_utf8(std::string_view s);
bool has_control_chars(std::string_view s);
std::string url_encode(std::string_view s);
// A file name safe to show and to send in a header: no folders, no control characters,
// at most 200 bytes; falls back to "document.pdf".
std::string clean_file_name(std::string_view raw);

}  // namespace quillet::text
