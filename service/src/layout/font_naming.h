#pragma once
// What a PDF font's name says about it: the name without a subset tag, whether it is bold or
// italic, and the screen family list that stands in for it when its own program cannot be used.
#include <string>
#include <string_view>

namespace quillet::layout {

enum class FontClass { Serif, Sans, Mono };

struct FontHints {
  bool serif = false;  // from the font's descriptor flags
  bool mono = false;
  bool bold = false;
  bool italic = false;
};

struct FontLook {
  std::string name;        // without a subset tag such as "ABCDEF+"
  std::string substitute;  // a CSS family list
  bool bold = false;
  bool italic = false;
};

std::string without_subset_tag(std::string_view name);
FontClass classify_font(std::string_view clean_name, const FontHints& hints);
FontLook describe_font(std::string_view pdf_name, const FontHints& hints);

}  // namespace quillet::layout
