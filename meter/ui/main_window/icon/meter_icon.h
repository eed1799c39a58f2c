#pragma once

#include <cstdint>
#include <vector>

// The meter's icon, a telephone receiver with a coin: images of 16, 32, 48 and 64 pixels square
// (the sizes Windows shows it at) with 256 colours each, as the bytes of an .ico file. Drawn
// from shapes, so every build makes the same file.
std::vector<std::uint8_t> makeMeterIcon();
