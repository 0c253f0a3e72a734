// The Archimedes worm, tab 4.
#include "tarnwick/catalog/entry.h"
#include "tarnwick/threads/worm.h"

namespace tarnwick::catalog {
namespace {

using namespace entry;

constexpr Row kWormInputs[] = {
    {"txtdf", "diameter", G::Input, COMMON_TR_NOOP("Spoken", "分度圆直径"), "Reference dia."},
    {"txtmc", "module", G::Input, COMMON_TR_NOOP("Spoken", "模数"), "Module"},
    {"txtz1", "starts", G::Input, COMMON_TR_NOOP("Spoken", "头数"), "Starts", P::Value, U::None},
};
constexpr Row kWormResults[] = {
    {"txtde1", "tip_diameter", G::Worm, "顶圆直径", "Tip dia.", P::Value, U::Mm, 2},
    {"txtdi1", "root_diameter", G::Worm, "根圆直径", "Root dia.", P::Value, U::Mm, 2},
    {"txtText1", "axial_pitch", G::Worm, "轴向齿距", "Axial pitch", P::Value, U::Mm, 2},
    {"txttn", "normal_pitch", G::Worm, "法向螺距", "Normal pitch", P::Value, U::Mm, 2},
    {"txtan", "normal_angle", G::Worm, "法向齿形角", "Normal profile angle", P::Value, U::Degree, 2},
    {"txtq", "diameter_factor", G::Worm, "特性系数", "Diameter factor", P::Value, U::None, 2},
    {"txtF", "tip_land", G::Worm, "齿顶宽", "Tip land", P::Value, U::Mm, 2},
    {"txtd0", "wire", G::Worm, "三针尺寸", "Wire", P::Value, U::Mm, kRaw},
    {"txtm5", "m", G::Worm, "M值", "M over wires", P::Value, U::Mm, 3},
    {"txtm5", "m_lead_angle", G::Worm, "导程角", "Lead angle λ", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtm5", "m_lead_correction", G::Worm, "导程角修正 ΔM", "Lead-angle correction ΔM", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtm5", "m_corrected", G::Worm, "修正后 M值", "M corrected for lead angle", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// Beside a wire of 0 and the M value over it, where the wire list has no wire for the module.
constexpr Note kNoWire{"此模数没有标准量针，M值不是三针测量值",
                       "No standard wire exists for this module; the M value is not a measurement over wires."};

Run compute(const Read& read)
{
    using namespace threads::worm;
    Input input{};
    input.d1 = read.single(0);
    input.m = read.single(1);
    input.z1 = read.single(2);
    const auto out = threads::worm::compute(input);
    if (!out)
        return refused(out.failure());
    const Result& r = *out;
    Run run;
    run.outputs = {{"txtde1", r.tipDiameter}, {"txtdi1", r.rootDiameter}, {"txtText1", r.axialPitch},
                   {"txttn", r.normalPitch}, {"txtan", r.normalAngle}, {"txtq", r.diameterFactor},
                   {"txtF", r.tipLand}, {"txtd0", r.wire}, {"txtm5", r.m}};
    constexpr MField kM[] = {{MValue::OverWire, "txtm5"}};
    run.leadAngles = leadAngles(threads::lead::corrections(input, r), kM);
    run.gauges = gauges(threads::lead::grooves(input, r), kM, std::nullopt);
    if (r.wire == 0)
        for (const char* field : {"txtd0", "txtm5"})
            run.blanks.push_back({field, &kNoWire});
    return run;
}

}  // namespace

const Calculation kWorm{"worm", "阿基米德蜗杆", "Archimedean worm", kWormInputs, {}, kWormResults, 4, "Command2",
                        compute};

}  // namespace tarnwick::catalog
