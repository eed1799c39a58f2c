/*
 * Builds the text that a failed copy shows: the step becomes a segment and an offset, and these
 * and the error number are padded with zeros to fixed widths.
 */
#include "install/procedure/runtime_error_text.h"

#include <cstddef>

namespace {

// Writes `value` in `base` from the right, keeping at least `width` digits (zeros in front).
std::string digits(unsigned value, unsigned base, std::size_t width) {
    static constexpr char digitChars[] = "0123456789ABCDEF";
    std::string text;
    // The body runs before the test, so 0 still gives one digit.
    do {
        text.insert(text.begin(), digitChars[value % base]);
        value /= base;
    } while (value != 0);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

} // namespace

StepAddress stepAddress(CopyStep step) {
    constexpr std::uint16_t copySegment = 0x0001;
    const auto index = static_cast<std::uint16_t>(step);
    // Step value 0 gives 0x0010, 1 gives 0x0020.
    return {copySegment, static_cast<std::uint16_t>(0x0010 * (index + 1))};
}

std::string runtimeErrorText(ErrorNumber errorNumber, CopyStep step) {
    const StepAddress address = stepAddress(step);
    return "Runtime error " + digits(errorNumber, 10, 3) + " at " + digits(address.segment, 16, 4) +
           ":" + digits(address.offset, 16, 4) + ".";
}
