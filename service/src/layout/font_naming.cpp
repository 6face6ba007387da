/*
 * Turns a PDF font's name and descriptor hints into a clean name, bold and italic marks and a CSS
 * family list. describe_font ties the helpers together: it strips the subset tag first, then
 * matches lower-case fragments of what is left and puts the font's own family in front of a
 * generic list picked by classify_font. Nothing is kept between calls.
 */
#include "layout/font_naming.h"

#include <algorithm>
#include <cctype>

namespace quillet::layout {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values that
// bytes above 0x7F have where char is signed.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool contains_any(const std::string& haystack, std::initializer_list<const char*> needles) {
  return std::any_of(needles.begin(), needles.end(), [&](const char* n) { return haystack.find(n) != std::string::npos; });
}

// The family part of a PostScript-style name ("Georgia-BoldItalic" → "Georgia",
// "TimesNewRomanPS-BoldMT" → "TimesNewRomanPS"), kept only when it is plain letters, digits
// and blanks, so that it can stand quoted in a CSS family list.
std::string family_of(std::string_view clean_name) {
  // Without a separator the whole name is the family; a name that begins with one yields an empty
  // family.
  std::string family(clean_name.substr(0, std::min(clean_name.find_first_of("-,"), clean_name.size())));
  bool plain = !family.empty() && std::all_of(family.begin(), family.end(), [](unsigned char c) {
    return std::isalnum(c) || c == ' ';
  });
  return plain ? family : "";
}

const char* generic_list(FontClass c) {
  switch (c) {
    case FontClass::Serif: return "\"Times New Roman\", Times, \"Liberation Serif\", serif";
    case FontClass::Mono: return "\"Courier New\", Courier, \"Liberation Mono\", monospace";
    case FontClass::Sans: break;
  }
  return "Arial, Helvetica, \"Liberation Sans\", sans-serif";
}

}  // namespace

std::string without_subset_tag(std::string_view name) {
  // More than 7 characters, so that something remains after the tag: a bare "ABCDEF+" comes back
  // unchanged.
  if (name.size() > 7 && name[6] == '+' &&
      std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; }))
    return std::string(name.substr(7));
  return std::string(name);
}

FontClass classify_font(std::string_view clean_name, const FontHints& hints) {
  const std::string n = lower(clean_name);
  // The order of the tests decides: "DejaVuSansMono" is Mono although it contains "sans", and "MS
  // Sans Serif" is Sans even with the serif hint set.
  if (hints.mono || contains_any(n, {"courier", "mono", "consol", "menlo", "typewriter", "lucida console"}))
    return FontClass::Mono;
  if (contains_any(n, {"sans", "arial", "helvetica", "verdana", "tahoma", "calibri", "segoe", "gothic", "futura"}))
    return FontClass::Sans;
  if (hints.serif || contains_any(n, {"times", "serif", "roman", "georgia", "cambria", "garamond", "palatino",
                                      "bookman", "century", "minion", "baskerville", "nimbusrom", "cmr", "cmti"}))
    return FontClass::Serif;
  return FontClass::Sans;
}

FontLook describe_font(std::string_view pdf_name, const FontHints& hints) {
  FontLook look;
  look.name = without_subset_tag(pdf_name);
  const std::string n = lower(look.name);
  look.bold = hints.bold || contains_any(n, {"bold", "black", "heavy", "semibold", "demi"});
  look.italic = hints.italic || contains_any(n, {"italic", "oblique"});
  const std::string family = family_of(look.name);
  const std::string generic = generic_list(classify_font(look.name, hints));
  const std::string quoted = "\"" + family + "\"";
  // An empty family, or one the generic list already holds, adds nothing: "Arial-BoldMT" gives
  // just the Arial list, while "Georgia" is put in front of the Times list.
  const bool named = family.empty() || generic.find(quoted) != std::string::npos ||
                     generic.find(family + ",") != std::string::npos;
  look.substitute = named ? generic : quoted + ", " + generic;
  return look;
}

}  // namespace quillet::layout
