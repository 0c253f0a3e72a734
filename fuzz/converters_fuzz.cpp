// The two inch-to-millimetre converters on any size and any pair of limits.
#include "tab_inputs.h"
#include "tools/converters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarnwick::tools;
    FuzzedDataProvider bytes(data, size);
    fuzz::TabInputs fields(bytes);
    const SizeInput one{fields.single()};
    const LimitsInput two{fields.single(), fields.single()};
    if (!fields.ok())
        return 0;
    fuzz::checkOutcome<&SizeResult::txtText2000>(convertSize(one), "size: result finite");
    using R = LimitsResult;
    const auto limits = convertLimits(two);
    fuzz::checkOutcome<&R::txtwys3, &R::txtwys4, &R::txtwys5, &R::txtwys6, &R::txtwys7,
                       &R::txtwys8>(limits, "limits: every result finite");
    if (limits) {
        // The lower limit never stands above the upper one, and no tolerance is negative.
        fuzz::check(limits->txtwys3 <= limits->txtwys5, "limits: lower <= upper");
        fuzz::check(limits->txtwys6 >= 0 && limits->txtwys7 >= 0 && limits->txtwys8 >= 0,
                    "limits: tolerances not negative");
    }
    return 0;
}
