/*
 * Normalises and checks short strings by working on bytes. Each function takes a view, leaves the
 * input alone and returns a new string or a yes/no. The larger rules are built from the smaller
 * ones: normalize_email trims and then lowers, is_plausible_email adds the control-character and
 * UTF-8 checks, and clean_file_name trims and cuts. No state is kept between calls.
 */
#include "core/text.h"

#include <algorithm>
#include <cctype>

namespace quillet::text {

std::string trim(std::string_view s) {
  // The kept part is the half-open range [b, e). For input that is all blanks b runs up to e and
  // the result is empty.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string normalize_email(std::string_view s) { return lower_ascii(trim(s)); }

bool has_control_chars(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool is_plausible_email(std::string_view email) {
  if (email.empty() || email.size() > 254 || has_control_chars(email)) return false;
  if (std::any_of(email.begin(), email.end(), [](unsigned char c) { return std::isspace(c); })) return false;
  size_t at = email.rfind('@');
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view domain = email.substr(at + 1);
  // Searching from index 1 refuses a domain that starts with its only dot: "a@.com" finds none.
  // "a@b." fails on dot + 1 < size.
  size_t dot = domain.find('.', 1);
  return !domain.empty() && dot != std::string_view::npos && dot + 1 < domain.size() &&
         email.find('@') == at && is_valid_utf8(email);
}

bool is_valid_utf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    size_t extra;
    if (c < 0x80) extra = 0;
    else if (c >= 0xc2 && c <= 0xdf) extra = 1;
    else if (c >= 0xe0 && c <= 0xef) extra = 2;
    else if (c >= 0xf0 && c <= 0xf4) extra = 3;
    else return false;
    // With extra = 2 at i = 0, a two-byte string gives 2 >= 2 and is refused before the loop reads
    // s[2].
    if (i + extra >= s.size()) return false;  // a sequence cut short
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

std::string url_encode(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first, then low: a space (0x20) becomes "%20".
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string clean_file_name(std::string_view raw) {
  std::string_view name = raw;
  size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name = name.substr(slash + 1);
  std::string out;
  for (unsigned char c : name)
    if (c >= 0x20 && c != 0x7f && c != '"') out += static_cast<char>(c);
  out = trim(out);
  if (out.size() > 200) out.resize(200);
  while (!out.empty() && !is_valid_utf8(out)) out.pop_back();  // a cut inside a character
  if (out.empty() || out == "." || out == "..") return "document.pdf";
  return out;
}

}  // namespace quillet::text
