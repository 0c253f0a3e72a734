// Metric 60° thread calculator on any diameter, pitch and pair of classes.
#include "tab_inputs.h"
#include "threads/metric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarnwick::threads::metric;
    FuzzedDataProvider bytes(data, size);
    fuzz::TabInputs fields(bytes);
    constexpr External kExternal[] = {External::f6, External::g6, External::h6};
    constexpr Internal kInternal[] = {Internal::H5, Internal::H6, Internal::H7};
    Input in{};
    in.d = fields.single();
    in.p = fields.single();
    in.external = fuzz::pick(bytes, kExternal);
    in.internal = fuzz::pick(bytes, kInternal);
    if (!fields.ok())
        return 0;
    using R = Result;
    fuzz::checkOutcome<&R::txtmad1, &R::txtMad3, &R::txtMad4, &R::txtPat1, &R::txtPat3,
                       &R::txtPat4, &R::txtwy3, &R::txtwx3, &R::txtinst1, &R::txtinst4,
                       &R::txtins1, &R::txtins4, &R::txtwy4, &R::txtwx4, &R::txtPD1, &R::txtPiD,
                       &R::txtPiD2, &R::txtPiD1, &R::txtpd0, &R::txtPD5, &R::txtPD6, &R::txtPD7>(
        compute(in), "metric: every result finite");
    return 0;
}
