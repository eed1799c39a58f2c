#include "meter/ui/icon/meter_icon.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>

namespace {

unsigned read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The low byte comes first: bytes 0 and 1 give 256. at() throws past the end, so a short file
    // fails the test instead of being read out of bounds.
    return b.at(at) | (b.at(at + 1) << 8);
}

unsigned read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return read16(b, at) | (read16(b, at + 2) << 16);
}

TEST(MeterIcon, IsOneImageOf64By64PixelsWith256Colours) {
    const auto ico = makeMeterIcon();
    ASSERT_GE(ico.size(), 22u);
    EXPECT_EQ(read16(ico, 0), 0u);
    EXPECT_EQ(read16(ico, 2), 1u) << "type: icon";
    ASSERT_EQ(read16(ico, 4), 1u) << "one image";
    EXPECT_EQ(ico[6], 64);
    EXPECT_EQ(ico[7], 64);
    EXPECT_EQ(ico[8], 0) << "0 stands for 256 colours";
    EXPECT_EQ(read16(ico, 12), 8u) << "bits per pixel";
    const unsigned bytes = read32(ico, 14), offset = read32(ico, 18);
    ASSERT_EQ(offset + bytes, ico.size());

    // The bitmap: 64 wide, 128 high (colours and mask), 8 bits, 256 palette entries.
    EXPECT_EQ(read32(ico, offset), 40u);
    EXPECT_EQ(read32(ico, offset + 4), 64u);
    EXPECT_EQ(read32(ico, offset + 8), 128u);
    EXPECT_EQ(read16(ico, offset + 14), 8u);
    EXPECT_EQ(read32(ico, offset + 32), 256u);
    EXPECT_EQ(bytes, 40u + 256 * 4 + 64 * 64 + 8 * 64);
}

TEST(MeterIcon, ShowsAPictureAndIsTheSameEveryTime) {
    const auto ico = makeMeterIcon();
    EXPECT_EQ(ico, makeMeterIcon());
    const std::size_t pixels = 22 + 40 + 256 * 4, mask = pixels + 64 * 64;
    std::set<std::uint8_t> used;
    int opaque = 0;
    for (std::size_t i = 0; i < 64 * 64; ++i) {
        const bool transparent = (ico[mask + i / 8] >> (7 - i % 8)) & 1;
        if (!transparent) {
            ++opaque;
            used.insert(ico[pixels + i]);
        }
    }
    EXPECT_GT(opaque, 64 * 64 / 4) << "a picture, not an empty frame";
    EXPECT_LT(opaque, 64 * 64) << "transparent around the picture";
    EXPECT_GT(used.size(), 8u) << "shaded, not flat";
}

} // namespace
