#pragma once
#include <string>

namespace quillet::web {

// A QR code (libqrencode, error correction M) drawn as an inline SVG of dark squares on a
// light background; empty when the text does not fit in a QR code.
std::string qr_svg(const std::string& text, int pixels);

}  // namespace quillet::web
