// Inch 55° thread calculator on any size, threads per inch and wire.
#include "tab_inputs.h"
#include "threads/inch55.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarnwick::threads::inch55;
    FuzzedDataProvider bytes(data, size);
    fuzz::TabInputs fields(bytes);
    Input in{};
    in.whole = fields.single();
    in.numerator = fields.single();
    in.denominator = fields.single();
    in.tpi = fields.single();
    in.wire = fields.number();
    if (!fields.ok())
        return 0;
    using R = Result;
    fuzz::checkOutcome<&R::txtMdn300, &R::txtPt300, &R::txtwy100, &R::txtwx100, &R::txtin300,
                       &R::txtns300, &R::txtwy200, &R::txtwx200, &R::txtD, &R::txtPDn00,
                       &R::txtPi00>(compute(in), "inch 55: every result finite");
    return 0;
}
