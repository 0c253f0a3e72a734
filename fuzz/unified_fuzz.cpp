// Unified inch thread calculator on any size, threads per inch, class and wire.
#include "tab_inputs.h"
#include "threads/unified.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarnwick::threads::unified;
    FuzzedDataProvider bytes(data, size);
    fuzz::TabInputs fields(bytes);
    constexpr Class kClasses[] = {Class::AB1, Class::AB2, Class::AB3};
    Input in{};
    in.whole = fields.single();
    in.numerator = fields.single();
    in.denominator = fields.single();
    in.tpi = fields.single();
    in.cls = fuzz::pick(bytes, kClasses);
    in.wire = fields.number();
    if (!fields.ok())
        return 0;
    using R = Result;
    fuzz::checkOutcome<&R::txtmdn1, &R::txtMdn2, &R::txtMdn3, &R::txtMdn4, &R::txtPt1, &R::txtPt2,
                       &R::txtPt3, &R::txtPt4, &R::txtwy1, &R::txtwx1, &R::txtin1, &R::txtin2,
                       &R::txtin3, &R::txtin4, &R::txtns1, &R::txtns2, &R::txtns3, &R::txtns4,
                       &R::txtwy2, &R::txtwx2, &R::txtPDn, &R::txtPi, &R::txtPi1>(
        compute(in), "unified: every result finite");
    return 0;
}
