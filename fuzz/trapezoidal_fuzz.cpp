// Trapezoidal 30° thread calculator on any diameter, pitch, classes and wire.
#include "tab_inputs.h"
#include "threads/trapezoidal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarnwick::threads::trapezoidal;
    FuzzedDataProvider bytes(data, size);
    fuzz::TabInputs fields(bytes);
    constexpr External kExternal[] = {External::h7, External::e7, External::e8, External::c8};
    constexpr Internal kInternal[] = {Internal::H7, Internal::H8};
    Input in{};
    in.d = fields.single();
    in.p = fields.single();
    in.wire = fields.number();
    in.external = fuzz::pick(bytes, kExternal);
    in.internal = fuzz::pick(bytes, kInternal);
    if (!fields.ok())
        return 0;
    using R = Result;
    fuzz::checkOutcome<&R::txtmad1t, &R::txtMad4t, &R::txtPat1t, &R::txtZ, &R::txtPat4t,
                       &R::txtwy5, &R::txtwx5, &R::txtinst1t, &R::txtinst4t, &R::txtins1t,
                       &R::txtins4t, &R::txtwy6, &R::txtwx6, &R::txtPD1t, &R::txtPiDt,
                       &R::txtText100, &R::txtPiD1t>(compute(in),
                                                     "trapezoidal: every result finite");
    return 0;
}
