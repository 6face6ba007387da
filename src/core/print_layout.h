#pragma once
// Where a printed page goes on the paper and how many pixels its picture needs. Pages are
// turned to the paper's orientation, scaled to fit the printable area whole, and centred;
// their pictures are drawn at the printer's resolution, never finer than 300 dots an inch.
#include <cstdint>

namespace quillet::core {

// A page as the reader shows it (its own rotation applied), in points.
struct PageSizePt {
    double width = 0;
    double height = 0;
};

// Whether a page is printed on landscape paper: wider than it is tall.
bool prints_landscape(PageSizePt page);

// The finest resolution pages are drawn at, and the one used when the printer names none.
inline constexpr double kPrintDpi = 300;
// The largest picture side handed to the printer, in pixels (a 48-inch side at 300 dpi).
inline constexpr std::uint32_t kMaxPrintPixels = 14400;

// The resolution pictures are drawn at for a printer that reports `printer_dpi`.
double print_dpi(double printer_dpi);

struct PagePlacement {
    // In points, from the printable area's top left corner.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // The picture drawn for it.
    std::uint32_t width_px = 0;
    std::uint32_t height_px = 0;
};

// The page scaled to fit an area of `area_width` by `area_height` points (already turned to
// the page's orientation), centred, with its picture's size at `dpi`. An empty placement
// (zero pixels) when the page or the area has no size.
PagePlacement place_page(PageSizePt page, double area_width, double area_height, double dpi);

}  // namespace quillet::core
