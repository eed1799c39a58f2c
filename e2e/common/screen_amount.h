// An amount as the meter shows it on the screen, written by the tests with none of the meter's
// own code.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace e2e {

// "DM 1234.56", "DM -0.60".
inline std::wstring screenAmountText(std::int64_t pfennig) {
    wchar_t text[32];
    std::swprintf(text, 32, L"DM %ls%lld.%02lld", pfennig < 0 ? L"-" : L"",
                  std::llabs(pfennig) / 100, std::llabs(pfennig) % 100);
    return text;
}

} // namespace e2e
