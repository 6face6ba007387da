// Canvas pixels (RGBA, straight alpha) turned into the printer library's premultiplied ARGB32.
#include "print_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace quillet::testing {
namespace {

// Converts one pixel in place and returns it as a native 32-bit integer, so expected values read
// as 0xAARRGGBB whatever the machine's byte order.
std::uint32_t converted(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    // The braces list four characters, so a zero channel is kept as a byte and does not end the
    // string.
    std::string pixel{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), static_cast<char>(a)};
    core::rgba_to_premultiplied_argb(pixel);
    std::uint32_t value = 0;
    std::memcpy(&value, pixel.data(), 4);
    return value;
}

struct PixelCase {
    unsigned char r, g, b, a;
    std::uint32_t argb;
};

class PixelConversion : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelConversion, GivesPremultipliedArgb) {
    const auto& c = GetParam();
    EXPECT_EQ(converted(c.r, c.g, c.b, c.a), c.argb);
}

// In the last case each channel is scaled by 128 / 255: red 255 becomes 128 (80), green 128
// becomes about 64 (40), and alpha stays 80. With alpha 0 the colours must vanish too.
INSTANTIATE_TEST_SUITE_P(Cases, PixelConversion,
                         ::testing::Values(PixelCase{255, 255, 255, 255, 0xffffffff},  // white paper
                                           PixelCase{255, 0, 0, 255, 0xffff0000},      // red stays in its place
                                           PixelCase{0, 0, 255, 255, 0xff0000ff},      // blue too
                                           PixelCase{12, 34, 56, 255, 0xff0c2238},
                                           PixelCase{255, 255, 255, 0, 0x00000000},    // clear is black-free
                                           PixelCase{255, 128, 0, 128, 0x80804000}));  // half: halved

TEST(PixelConversion, ConvertsEveryPixelOfARow) {
    std::string row("\x01\x02\x03\xff\x04\x05\x06\xff", 8);
    core::rgba_to_premultiplied_argb(row);
    std::uint32_t second = 0;
    // Skips the first pixel's 4 bytes, so a conversion that stopped after one pixel would fail
    // here.
    std::memcpy(&second, row.data() + 4, 4);
    EXPECT_EQ(second, 0xff040506u);
}

TEST(PictureBytes, CountsFourBytesAPixel) {
    // The ull suffix makes the expected product 64 bits wide; a full letter page at 300 dpi comes
    // to 33,660,000 bytes.
    EXPECT_EQ(core::rgba_byte_count(2550, 3300), 2550ull * 3300 * 4);
    EXPECT_EQ(core::rgba_byte_count(0, 3300), 0u);
}

}  // namespace
}  // namespace quillet::testing
