// Archimedes worm calculator on any reference diameter, module and number of starts.
#include "tab_inputs.h"
#include "threads/worm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarnwick::threads::worm;
    FuzzedDataProvider bytes(data, size);
    fuzz::TabInputs fields(bytes);
    Input in{};
    in.d1 = fields.single();
    in.m = fields.single();
    in.z1 = fields.single();
    if (!fields.ok())
        return 0;
    using R = Result;
    fuzz::checkOutcome<&R::txtde1, &R::txtdi1, &R::txtText1, &R::txttn, &R::txtan, &R::txtq,
                       &R::txtF, &R::txtd0, &R::txtm5>(compute(in), "worm: every result finite");
    return 0;
}
