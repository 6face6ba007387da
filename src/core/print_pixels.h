#pragma once
// Page pictures arrive as the web view's canvas gives them: rows of red, green, blue and
// alpha bytes, alpha not multiplied in. The printer's drawing library wants 32-bit pixels in
// the machine's byte order with alpha multiplied in (cairo's ARGB32).
#include <cstdint>
#include <string>

namespace quillet::core {

// The byte count of a picture of `width` by `height` RGBA pixels; 0 when it would overflow.
std::uint64_t rgba_byte_count(std::uint32_t width, std::uint32_t height);

// Turns RGBA bytes into premultiplied native-endian ARGB32 in place. The size must be a
// multiple of four (a caller checks it against the picture's size first).
void rgba_to_premultiplied_argb(std::string& pixels);

}  // namespace quillet::core
