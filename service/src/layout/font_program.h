#pragma once
// Whether a font program taken from a PDF can be used by the app as it is: the web view's
// font loading and the app's font parser take TrueType and OpenType files that map Unicode
// characters to glyphs. Bare CFF and Type 1 programs, and TrueType subsets that carry only a
// symbol or Macintosh character map, would draw the wrong glyphs or none.
#include <string_view>

namespace quillet::layout {

bool is_usable_font_program(std::string_view bytes);

}  // namespace quillet::layout
