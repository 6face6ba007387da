/*
 * Turns text into a QR code with libqrencode and writes it out as one SVG string, the dark modules
 * joined into a single path.
 */
#include "web/qr_svg.h"

#include <qrencode.h>

#include <memory>

namespace quillet::web {

std::string qr_svg(const std::string& text, int pixels) {
  // Version 0 lets the library pick the smallest symbol that fits; the unique_ptr frees it on
  // either return.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
  if (!code) return {};
  // Four light modules surround the symbol: a 21-module code gets a viewBox of 29, scaled to the
  // requested pixels.
  const int width = code->width, quiet = 4, size = width + 2 * quiet;
  std::string path;
  for (int y = 0; y < width; ++y)
    for (int x = 0; x < width; ++x)
      if (code->data[y * width + x] & 1)
        path += "M" + std::to_string(x + quiet) + " " + std::to_string(y + quiet) + "h1v1h-1z";
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"qr\" role=\"img\" aria-label=\"QR code\" width=\"" +
         std::to_string(pixels) + "\" height=\"" + std::to_string(pixels) + "\" viewBox=\"0 0 " + std::to_string(size) +
         " " + std::to_string(size) + "\" shape-rendering=\"crispEdges\"><rect width=\"100%\" height=\"100%\" "
         "fill=\"#fff\"/><path fill=\"#000\" d=\"" + path + "\"/></svg>";
}

}  // namespace quillet::web
