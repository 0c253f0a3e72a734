// ACME 29° thread calculator on any size, threads per inch, class and wire.
#include "tab_inputs.h"
#include "threads/acme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarnwick::threads::acme;
    FuzzedDataProvider bytes(data, size);
    fuzz::TabInputs fields(bytes);
    constexpr Class kClasses[] = {Class::G2, Class::G3, Class::G4};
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
    fuzz::checkOutcome<&R::txtmad1a, &R::txtMad2a, &R::txtMad3a, &R::txtMad4a, &R::txtPat1a,
                       &R::txtPat2a, &R::txtPat3a, &R::txtPat4a, &R::txtmin1a, &R::txtmin2a,
                       &R::txtmin3a, &R::txtmin4a, &R::txtwy7, &R::txtwx7, &R::txtin1a,
                       &R::txtin2a, &R::txtin3a, &R::txtin4a, &R::txtinst1a, &R::txtinst2a,
                       &R::txtinst3a, &R::txtinst4a, &R::txtins1a, &R::txtins2a, &R::txtins3a,
                       &R::txtins4a, &R::txtwy8, &R::txtwx8, &R::txtPD1a, &R::txtPiDa,
                       &R::txtPiD1a>(compute(in), "acme: every result finite");
    return 0;
}
