#pragma once

#include <cstdint>
#include <vector>

// The meter's icon, a telephone receiver with a coin: one 64 x 64 image with 256 colours,
// as the bytes of an .ico file. Drawn from shapes, so every build makes the same file.
std::vector<std::uint8_t> makeMeterIcon();
