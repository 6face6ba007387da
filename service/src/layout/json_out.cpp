/*
 * Formats JSON values and writes them to a file in pieces. string and number build their text and
 * pass it to raw, which does the writing and counting; brackets and commas are the caller's job.
 * After a failed open or a short write, raw ignores further text and finish reports the failure.
 */
#include "layout/json_out.h"

#include <cmath>

namespace quillet::layout {

JsonOut::JsonOut(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}

JsonOut::~JsonOut() {
  if (file_) std::fclose(file_);
}

void JsonOut::raw(std::string_view text) {
  if (!file_ || failed_) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
  bytes_ += text.size();
}

void JsonOut::string(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", c);
          out += esc;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  raw(out);
}

void JsonOut::number(double value) {
  // JSON has no way to write NaN or infinity.
  if (!std::isfinite(value)) value = 0;
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
  std::string_view v(text);
  if (v.find('.') != std::string_view::npos) {
    while (v.back() == '0') v.remove_suffix(1);
    if (v.back() == '.') v.remove_suffix(1);
  }
  // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
  if (v == "-0") v = "0";
  raw(v);
}

bool JsonOut::finish() {
  if (!file_) return false;
  bool flushed = std::fflush(file_) == 0;
  bool closed = std::fclose(file_) == 0;
  // Cleared so that the destructor does not close the file a second time.
  file_ = nullptr;
  return flushed && closed && !failed_;
}

}  // namespace quillet::layout
