#include "meter/ui/main_window/icon/meter_icon.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>

namespace {

unsigned read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | (b.at(at + 1) << 8);
}

unsigned read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return read16(b, at) | (read16(b, at + 2) << 16);
}

constexpr unsigned sizes[] = {16, 32, 48, 64};

// A mask row: a bit per pixel, in whole 32-bit words.
unsigned maskRow(unsigned size) {
    return (size + 31) / 32 * 4;
}

struct Image {
    unsigned size, offset, bytes;
};

std::vector<Image> images(const std::vector<std::uint8_t>& ico) {
    std::vector<Image> found;
    for (unsigned i = 0; i < read16(ico, 4); ++i) {
        const std::size_t entry = 6 + 16 * i;
        found.push_back({ico.at(entry), read32(ico, entry + 12), read32(ico, entry + 8)});
    }
    return found;
}

TEST(MeterIcon, HoldsAnImageOfEachSizeWindowsShowsWith256Colours) {
    const auto ico = makeMeterIcon();
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(read16(ico, 0), 0u);
    EXPECT_EQ(read16(ico, 2), 1u) << "type: icon";
    const auto found = images(ico);
    ASSERT_EQ(found.size(), std::size(sizes));
    std::size_t end = 6 + 16 * found.size();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const unsigned size = sizes[i];
        const Image& image = found[i];
        SCOPED_TRACE("size " + std::to_string(size));
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(image.size, size);
        EXPECT_EQ(ico[entry + 1], size);
        EXPECT_EQ(ico[entry + 2], 0) << "0 stands for 256 colours";
        EXPECT_EQ(read16(ico, entry + 6), 8u) << "bits per pixel";
        EXPECT_EQ(image.offset, end) << "the images one after the other";
        end = image.offset + image.bytes;
        // The bitmap: as wide as the size, twice as high (colours and mask), 8 bits.
        EXPECT_EQ(read32(ico, image.offset), 40u);
        EXPECT_EQ(read32(ico, image.offset + 4), size);
        EXPECT_EQ(read32(ico, image.offset + 8), 2 * size);
        EXPECT_EQ(read16(ico, image.offset + 14), 8u);
        EXPECT_EQ(read32(ico, image.offset + 32), 256u);
        EXPECT_EQ(image.bytes, 40u + 256 * 4 + size * size + maskRow(size) * size);
    }
    EXPECT_EQ(end, ico.size());
}

TEST(MeterIcon, ShowsAPictureAtEachSizeAndIsTheSameEveryTime) {
    const auto ico = makeMeterIcon();
    EXPECT_EQ(ico, makeMeterIcon());
    for (const Image& image : images(ico)) {
        SCOPED_TRACE("size " + std::to_string(image.size));
        const unsigned n = image.size;
        const std::size_t pixels = image.offset + 40 + 256 * 4, mask = pixels + n * n;
        std::set<std::uint8_t> used;
        unsigned opaque = 0;
        for (unsigned y = 0; y < n; ++y)
            for (unsigned x = 0; x < n; ++x) {
                const bool transparent = (ico[mask + y * maskRow(n) + x / 8] >> (7 - x % 8)) & 1;
                if (!transparent) {
                    ++opaque;
                    used.insert(ico[pixels + y * n + x]);
                }
            }
        EXPECT_GT(opaque, n * n / 4) << "a picture, not an empty frame";
        EXPECT_LT(opaque, n * n) << "transparent around the picture";
        EXPECT_GT(used.size(), n >= 32 ? 8u : 4u) << "shaded, not flat";
    }
}

} // namespace
