// The display patterns on any text: idempotent, bounded, and a rounding of the number typed.
#include <string_view>

#include "pattern_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int decimals = 2 + data[0] % 3;  // "#.00", "#.000", "#.0000"
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::checkPattern(text, decimals);
    return 0;
}
