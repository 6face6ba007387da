/*
 * Checks and converts page pictures: rgba_byte_count gives the length a buffer must have, and
 * rgba_to_premultiplied_argb rewrites that buffer pixel by pixel without a second one.
 */
#include "print_pixels.h"

#include <cstring>
#include <limits>

namespace quillet::core {

std::uint64_t rgba_byte_count(std::uint32_t width, std::uint32_t height) {
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
    // Two 32-bit factors always fit in 64 bits, but four times their product may not.
    if (pixels > std::numeric_limits<std::uint64_t>::max() / 4) return 0;
    return pixels * 4;
}

void rgba_to_premultiplied_argb(std::string& pixels) {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    const std::size_t count = pixels.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* p = bytes + i * 4;
        const std::uint32_t a = p[3];
        std::uint32_t r = p[0], g = p[1], b = p[2];
        if (a != 255) {
            // Rounded division by 255, as cairo does it.
            auto times_alpha = [a](std::uint32_t c) {
                // For c = 200 and a = 128, t is 25728 and the result is (25728 + 100) >> 8 = 100.
                const std::uint32_t t = c * a + 128;
                return (t + (t >> 8)) >> 8;
            };
            r = times_alpha(r);
            g = times_alpha(g);
            b = times_alpha(b);
        }
        const std::uint32_t argb = (a << 24) | (r << 16) | (g << 8) | b;
        // The channels were read out above, so overwriting the pixel is fine. memcpy avoids any
        // alignment demand on the string's buffer.
        std::memcpy(p, &argb, 4);
    }
}

}  // namespace quillet::core
