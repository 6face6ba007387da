/*
 * Works out where a page sits on the paper and how large its picture must be. place_page fits and
 * centres the page in points, then turns the resulting size into pixels at the resolution
 * print_dpi allows. The functions keep no state.
 */
#include "print_layout.h"

#include <algorithm>
#include <cmath>

namespace quillet::core {
namespace {

bool positive(double value) { return std::isfinite(value) && value > 0; }

std::uint32_t pixels_for(double points, double dpi) {
    // A point is 1/72 inch: 612 points at 300 dpi give 2550 pixels. The clamp keeps a very thin
    // side at one pixel or more.
    const double pixels = std::round(points / 72.0 * dpi);
    return static_cast<std::uint32_t>(std::clamp(pixels, 1.0, static_cast<double>(kMaxPrintPixels)));
}

}  // namespace

bool prints_landscape(PageSizePt page) { return page.width > page.height; }

double print_dpi(double printer_dpi) {
    // Below 72 a printer's answer is no resolution at all (an unset setting, a preview).
    if (!std::isfinite(printer_dpi) || printer_dpi < 72) return kPrintDpi;
    return std::min(printer_dpi, kPrintDpi);
}

PagePlacement place_page(PageSizePt page, double area_width, double area_height, double dpi) {
    if (!positive(page.width) || !positive(page.height) || !positive(area_width) || !positive(area_height)) return {};
    // The smaller ratio makes both sides fit, and it may also enlarge. A 612 by 792 page in a 540
    // by 720 area scales by 0.882 to 540 by 698.8, leaving 10.6 points above and below.
    const double scale = std::min(area_width / page.width, area_height / page.height);
    PagePlacement placed;
    placed.width = page.width * scale;
    placed.height = page.height * scale;
    placed.x = (area_width - placed.width) / 2;
    placed.y = (area_height - placed.height) / 2;
    const double resolution = print_dpi(dpi);
    placed.width_px = pixels_for(placed.width, resolution);
    placed.height_px = pixels_for(placed.height, resolution);
    return placed;
}

}  // namespace quillet::core
