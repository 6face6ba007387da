/*
 * Walks the table directory of a TrueType or OpenType file and accepts it only with a non-empty
 * glyph table and a Unicode character map. The readers take big-endian numbers and give 0 past the
 * end, so truncated input ends in a refusal.
 */
#include "layout/font_program.h"

#include <cstdint>

namespace quillet::layout {
namespace {

uint32_t be32(std::string_view b, size_t at) {
  if (at + 4 > b.size()) return 0;
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) | (uint32_t(uint8_t(b[at + 2])) << 8) |
         uint32_t(uint8_t(b[at + 3]));
}

uint16_t be16(std::string_view b, size_t at) {
  if (at + 2 > b.size()) return 0;
  return static_cast<uint16_t>((uint8_t(b[at]) << 8) | uint8_t(b[at + 1]));
}

// Unicode subtables: platform 0 (any), or Windows (3) with BMP (1) or full (10) Unicode.
bool has_unicode_cmap(std::string_view b, size_t cmap_offset, size_t cmap_length) {
  if (cmap_offset + 4 > b.size() || cmap_length < 4) return false;
  uint16_t count = be16(b, cmap_offset + 2);
  for (uint16_t i = 0; i < count; ++i) {
    size_t rec = cmap_offset + 4 + size_t{i} * 8;
    if (rec + 8 > b.size()) return false;
    uint16_t platform = be16(b, rec), encoding = be16(b, rec + 2);
    uint32_t sub = be32(b, rec + 4);
    // Subtable offsets count from the start of the cmap table. A record that points outside is
    // skipped, since a later one may still serve.
    if (sub >= cmap_length || cmap_offset + sub + 2 > b.size()) continue;
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) return true;
  }
  return false;
}

}  // namespace

bool is_usable_font_program(std::string_view b) {
  const uint32_t version = be32(b, 0);
  if (version != 0x00010000 && version != 0x74727565 /* true */ && version != 0x4F54544F /* OTTO */) return false;
  const uint16_t tables = be16(b, 4);
  bool has_glyphs = false, unicode = false;
  for (uint16_t i = 0; i < tables; ++i) {
    // Records of 16 bytes follow a 12-byte header, so the third (i = 2) starts at 44.
    size_t rec = 12 + size_t{i} * 16;
    if (rec + 16 > b.size()) return false;
    std::string_view tag = b.substr(rec, 4);
    uint32_t offset = be32(b, rec + 8), length = be32(b, rec + 12);
    // Widened before adding, so that with a 64-bit size_t a huge offset plus length cannot wrap to
    // a small number.
    if (size_t{offset} + length > b.size()) return false;
    if (tag == "glyf" || tag == "CFF " || tag == "CFF2") has_glyphs = has_glyphs || length > 0;
    if (tag == "cmap") unicode = has_unicode_cmap(b, offset, length);
  }
  return has_glyphs && unicode;
}

}  // namespace quillet::layout
