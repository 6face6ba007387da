// Where printed pages land on the paper and the size of the pictures drawn for them.
#include "print_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillet::testing {
namespace {

using core::PageSizePt;
using core::place_page;

// Page and area are in points, 72 to the inch. x, y, width and height give the expected place on
// the paper, also in points, and the last two the picture's size in pixels.
struct PlacementCase {
    const char* what;
    PageSizePt page;
    double area_width, area_height, dpi;
    double x, y, width, height;
    std::uint32_t width_px, height_px;
};

class PagePlacement : public ::testing::TestWithParam<PlacementCase> {};

// Points are compared with a small tolerance because they come from floating-point scaling, while
// the pixel counts are whole numbers and must match exactly.
TEST_P(PagePlacement, FitsWholeCentredAtTheResolution) {
    const auto& c = GetParam();
    const auto placed = place_page(c.page, c.area_width, c.area_height, c.dpi);
    EXPECT_NEAR(placed.x, c.x, 1e-6);
    EXPECT_NEAR(placed.y, c.y, 1e-6);
    EXPECT_NEAR(placed.width, c.width, 1e-6);
    EXPECT_NEAR(placed.height, c.height, 1e-6);
    EXPECT_EQ(placed.width_px, c.width_px);
    EXPECT_EQ(placed.height_px, c.height_px);
}

// Stands for an area the printer gives no usable number for. NaN compares false with everything,
// so a check for zero or less would let it through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The smaller of the two ratios sets the scale. For 800 by 400 on 600 by 800 it is 600 / 800 =
// 0.75, giving 600 by 300 points with (800 - 300) / 2 = 250 above, and 600 * 300 / 72 = 2500
// pixels across. The 14400-point page would need 60000 pixels a side, so the cap applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagePlacement,
    ::testing::Values(
        PlacementCase{"letter on letter fills it", {612, 792}, 612, 792, 300, 0, 0, 612, 792, 2550, 3300},
        PlacementCase{"A4 on letter: as wide as the paper, centred top to bottom",
                      {595, 842}, 612, 792, 300, (612 - 595 * (792.0 / 842)) / 2, 0, 595 * (792.0 / 842), 792,
                      2332, 3300},
        PlacementCase{"a small page grows to the paper", {306, 396}, 612, 792, 300, 0, 0, 612, 792, 2550, 3300},
        PlacementCase{"a wide page on a tall area: as wide as the area, centred", {800, 400}, 600, 800, 300, 0, 250,
                      600, 300, 2500, 1250},
        PlacementCase{"a 600 dpi printer still gets 300 dpi pictures", {72, 72}, 72, 72, 600, 0, 0, 72, 72, 300, 300},
        PlacementCase{"a 150 dpi printer gets 150 dpi", {72, 144}, 72, 144, 150, 0, 0, 72, 144, 150, 300},
        PlacementCase{"no resolution reported means 300 dpi", {72, 72}, 72, 72, 0, 0, 0, 72, 72, 300, 300},
        PlacementCase{"a huge page is capped in pixels", {14400, 14400}, 14400, 14400, 300, 0, 0, 14400, 14400,
                      core::kMaxPrintPixels, core::kMaxPrintPixels},
        PlacementCase{"no page size: nothing to draw", {0, 792}, 612, 792, 300, 0, 0, 0, 0, 0, 0},
        PlacementCase{"no area: nothing to draw", {612, 792}, 612, kNaN, 300, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PrintOrientation, WidePagesPrintLandscape) {
    EXPECT_TRUE(core::prints_landscape({842, 595}));
    EXPECT_FALSE(core::prints_landscape({595, 842}));
    // A square page counts as portrait: only a width greater than the height turns the paper.
    EXPECT_FALSE(core::prints_landscape({500, 500}));
}

}  // namespace
}  // namespace quillet::testing
