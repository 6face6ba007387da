/*
 * Groups the characters of a line into words and encodes their code points as UTF-8. words_of_line
 * takes the characters in the order given, opens a word at the first one after a break and widens
 * its box with each that joins.
 */
#include "layout/words.h"

#include <algorithm>
#include <cmath>

namespace quillet::layout {
namespace {

bool same_run(const PlacedChar& a, const Word& w) {
  // Compared with the size of the word's first character, so small differences cannot add up:
  // 12.005 joins a word of size 12, 12.02 starts a new one.
  return a.font == w.font && a.color == w.color && std::fabs(a.size - w.size) < 0.01f;
}

}  // namespace

bool is_blank(int code) {
  return code == 0x20 || code == 0x09 || code == 0x0A || code == 0x0D || code == 0xA0 || code == 0x3000 ||
         (code >= 0x2000 && code <= 0x200B) || code == 0x202F || code == 0x205F;
}

void append_utf8(std::string& out, int code) {
  // Invalid code points (unmapped glyphs come through as U+FFFD or negative numbers) become U+FFFD.
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // For example U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void words_of_line(const std::vector<PlacedChar>& line, std::vector<Word>& out) {
  // Starts closed, so the last word of an earlier line in out is not extended.
  bool open = false;
  for (const PlacedChar& c : line) {
    if (is_blank(c.code) || c.code == 0) {
      open = false;
      continue;
    }
    if (open && !same_run(c, out.back())) open = false;
    if (!open) {
      out.push_back(Word{"", c.x0, c.x1, c.top, c.bottom, c.size, c.color, c.font});
      open = true;
    }
    Word& w = out.back();
    append_utf8(w.text, c.code);
    w.x0 = std::min(w.x0, c.x0);
    w.x1 = std::max(w.x1, c.x1);
    w.top = std::min(w.top, c.top);
    w.bottom = std::max(w.bottom, c.bottom);
  }
}

}  // namespace quillet::layout
