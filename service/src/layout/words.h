#pragma once
// Words from the characters of one line of text: a word ends at a blank, at the end of the
// line, and where the font, the size or the colour changes.
#include <string>
#include <vector>

namespace quillet::layout {

struct PlacedChar {
  int code = 0;  // Unicode
  float x0 = 0, x1 = 0, top = 0, bottom = 0;  // points, top-left origin, y down
  float size = 0;
  int color = 0;  // 0xRRGGBB
  int font = -1;  // index into the layout's fonts
};

struct Word {
  std::string text;  // UTF-8
  float x0 = 0, x1 = 0, top = 0, bottom = 0;
  float size = 0;
  int color = 0;
  int font = -1;
};

bool is_blank(int code);
void append_utf8(std::string& out, int code);
// Appends the words of one line to `out`.
void words_of_line(const std::vector<PlacedChar>& line, std::vector<Word>& out);

}  // namespace quillet::layout
