#include "meter/ui/main_window/icon/meter_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// The sizes Windows shows an icon at: the caption, the task bar and Explorer's views. The
// picture is drawn in a 64 x 64 square and sampled at each size.
constexpr std::array<int, 4> iconSizes = {16, 32, 48, 64};
constexpr double drawingSize = 64;
constexpr int samplesPerAxis = 4;
constexpr double pi = 3.14159265358979323846;

struct Colour {
    double r = 0, g = 0, b = 0;
};

struct Sample {
    Colour colour;
    bool covered = false;
};

Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double distance(double x, double y, double cx, double cy) {
    return std::hypot(x - cx, y - cy);
}

// The receiver: a curved handle with an ear cup and a mouth cup, dark red plastic.
struct Receiver {
    double cx = 32, cy = 36, radius = 21, thickness = 4.5;

    bool onHandle(double x, double y) const {
        double deg = std::atan2(cy - y, x - cx) * 180 / pi;
        return std::abs(distance(x, y, cx, cy) - radius) <= thickness && deg >= 25 && deg <= 155;
    }
    // A cup hangs below one end of the handle: a disc with its lower part cut off flat.
    bool onCup(double x, double y, double deg) const {
        double a = deg * pi / 180;
        double px = cx + std::cos(a) * radius, py = cy - std::sin(a) * radius + 5;
        return distance(x, y, px, py) <= 9.5 && y <= py + 5;
    }
    bool covers(double x, double y) const {
        return onHandle(x, y) || onCup(x, y, 25) || onCup(x, y, 155);
    }
    Colour shade(double x, double y) const {
        Colour dark{0.45, 0.05, 0.05}, light{0.85, 0.25, 0.2};
        double t = std::clamp((44 - y) / 34.0 - (x - 10) / 200.0, 0.0, 1.0);
        return mix(dark, light, t * t);
    }
};

// Digits of a 3 x 5 pixel font, one row in three bits.
constexpr std::array<std::array<int, 5>, 2> digitRows = {{
    {2, 6, 2, 2, 7}, // 1
    {6, 1, 2, 4, 7}, // 2
}};

// The coin: a gold 12-Pfennig piece with a rim and the number 12 on it.
struct Coin {
    double cx = 32, cy = 47, radius = 15;

    bool covers(double x, double y) const { return distance(x, y, cx, cy) <= radius; }
    bool onDigit(double x, double y) const {
        constexpr double cell = 3.0;
        double left = cx - 7 * cell / 2, top = cy - 5 * cell / 2;
        int col = static_cast<int>(std::floor((x - left) / cell));
        int row = static_cast<int>(std::floor((y - top) / cell));
        if (row < 0 || row >= 5 || col < 0 || col >= 7 || col == 3)
            return false;
        int digit = col < 3 ? 0 : 1;
        int bit = 2 - (col < 3 ? col : col - 4);
        return (digitRows[digit][row] >> bit) & 1;
    }
    Colour shade(double x, double y) const {
        Colour rim{0.6, 0.42, 0.05}, gold{0.93, 0.75, 0.2}, shine{1.0, 0.93, 0.6};
        Colour digit{0.55, 0.36, 0.02};
        double d = distance(x, y, cx, cy);
        if (d > radius - 2.2)
            return rim;
        if (onDigit(x, y))
            return digit;
        double t = std::clamp(1.0 - distance(x, y, cx - 5, cy - 6) / 14.0, 0.0, 1.0);
        return mix(gold, shine, t * t);
    }
};

Sample sampleAt(double x, double y) {
    static const Receiver receiver;
    static const Coin coin;
    if (coin.covers(x, y))
        return {coin.shade(x, y), true};
    if (receiver.covers(x, y))
        return {receiver.shade(x, y), true};
    return {};
}

// The palette: the 216 colours of a 6 x 6 x 6 cube, then 40 steps of warm gold and red.
std::array<Colour, 256> makePalette() {
    std::array<Colour, 256> palette{};
    int i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[i++] = {r / 5.0, g / 5.0, b / 5.0};
    for (int s = 0; s < 20; ++s)
        palette[i++] = mix({0.55, 0.36, 0.02}, {1.0, 0.93, 0.6}, s / 19.0);
    for (int s = 0; s < 20; ++s)
        palette[i++] = mix({0.4, 0.04, 0.04}, {0.9, 0.3, 0.25}, s / 19.0);
    return palette;
}

std::uint8_t nearestIndex(const std::array<Colour, 256>& palette, Colour c) {
    int best = 0;
    double bestDistance = 1e9;
    for (int i = 0; i < 256; ++i) {
        double dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
        double d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

struct Pixel {
    std::uint8_t index = 0;
    bool opaque = false;
};

// A pixel is opaque when at least half its samples are covered; edges blend towards the
// light grey of a window frame, so they look smooth on the usual backgrounds.
Pixel renderPixel(const std::array<Colour, 256>& palette, int size, int px, int py) {
    const double unit = drawingSize / size;
    Colour sum{};
    int covered = 0;
    for (int sy = 0; sy < samplesPerAxis; ++sy)
        for (int sx = 0; sx < samplesPerAxis; ++sx) {
            Sample s = sampleAt((px + (sx + 0.5) / samplesPerAxis) * unit,
                                (py + (sy + 0.5) / samplesPerAxis) * unit);
            if (!s.covered)
                continue;
            ++covered;
            sum = {sum.r + s.colour.r, sum.g + s.colour.g, sum.b + s.colour.b};
        }
    constexpr int all = samplesPerAxis * samplesPerAxis;
    if (covered * 2 < all)
        return {};
    Colour average{sum.r / covered, sum.g / covered, sum.b / covered};
    Colour edge = mix({0.85, 0.85, 0.85}, average, static_cast<double>(covered) / all);
    return {nearestIndex(palette, edge), true};
}

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// A mask row holds a bit per pixel, padded to whole 32-bit words.
unsigned maskRowBytes(int size) {
    return static_cast<unsigned>((size + 31) / 32 * 4);
}

unsigned imageBytes(int size) {
    return 40 + 256 * 4 + static_cast<unsigned>(size * size) + maskRowBytes(size) * size;
}

// One image of the icon file: bitmap header, palette, colour indices and mask.
void putImage(std::vector<std::uint8_t>& out, const std::array<Colour, 256>& palette, int size) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<std::size_t>(y * size + x)] = renderPixel(palette, size, x, y);
    // Bitmap header: the height counts the colour image and the mask.
    put32(out, 40);
    put32(out, static_cast<unsigned>(size));
    put32(out, static_cast<unsigned>(size * 2));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, imageBytes(size) - 40 - 256 * 4);
    put32(out, 0);
    put32(out, 0);
    put32(out, 256);
    put32(out, 0);
    for (const Colour& c : palette) {
        out.push_back(toByte(c.b));
        out.push_back(toByte(c.g));
        out.push_back(toByte(c.r));
        out.push_back(0);
    }
    // Rows bottom-up: first the colour indices, then the transparency mask.
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            out.push_back(pixels[static_cast<std::size_t>(y * size + x)].index);
    for (int y = size - 1; y >= 0; --y)
        for (unsigned byte = 0; byte < maskRowBytes(size); ++byte) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = static_cast<int>(byte) * 8 + bit;
                if (x < size && !pixels[static_cast<std::size_t>(y * size + x)].opaque)
                    bits |= static_cast<std::uint8_t>(0x80 >> bit);
            }
            out.push_back(bits);
        }
}

} // namespace

std::vector<std::uint8_t> makeMeterIcon() {
    const auto palette = makePalette();
    std::vector<std::uint8_t> out;
    // Icon directory: one entry per size, the images after it in the same order.
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<unsigned>(iconSizes.size()));
    unsigned offset = 6 + 16 * static_cast<unsigned>(iconSizes.size());
    for (int size : iconSizes) {
        out.push_back(static_cast<std::uint8_t>(size));
        out.push_back(static_cast<std::uint8_t>(size));
        out.push_back(0); // 256 colours
        out.push_back(0);
        put16(out, 1);
        put16(out, 8);
        put32(out, imageBytes(size));
        put32(out, offset);
        offset += imageBytes(size);
    }
    for (int size : iconSizes)
        putImage(out, palette, size);
    return out;
}
