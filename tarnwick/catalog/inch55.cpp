// The inch 55° thread, tab 5 (the glossary beside it is the window's own).
#include "tarnwick/catalog/entry.h"
#include "tarnwick/standards/designation.h"
#include "tarnwick/threads/inch55.h"

namespace tarnwick::catalog {
namespace {

using namespace entry;

constexpr Row kInch55Inputs[] = {
    {"txtMDn1100", "whole", G::Input, COMMON_TR_NOOP("Spoken", "公称直径(整数部分)"), "Size, whole inches", P::Value, U::Inch},
    {"txta8800", "numerator", G::Input, COMMON_TR_NOOP("Spoken", "公称直径(分子)"), "Size, numerator", P::Value, U::None},
    {"txta9900", "denominator", G::Input, COMMON_TR_NOOP("Spoken", "公称直径(分母)"), "Size, denominator", P::Value, U::None},
    {"TXTTPn00", "tpi", G::Input, COMMON_TR_NOOP("Spoken", "螺距"), "Threads per inch", P::Value, U::Tpi},
    {"txtPD800", "wire", G::Input, COMMON_TR_NOOP("Spoken", "选择三针"), "Wire", P::Value, U::Mm, kRaw, F::Field, Store::Double},
};
constexpr Row kInch55Results[] = {
    {"txtMdn300", "ext_major", G::External, "大径", "Major dia.", P::Value, U::Mm, 2},
    {"txtPt300", "ext_pitch", G::External, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtwy100", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx100", "ext_tip", G::External, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtin300", "int_pitch", G::Internal, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtns300", "int_minor", G::Internal, "小径", "Minor dia.", P::Value, U::Mm, 2},
    {"txtwy200", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx200", "int_tip", G::Internal, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtD", "tap_drill", G::Internal, "钻底孔钻头直径", "Tap drill", P::Value, U::Mm, 2},
    {"txtPDn00", "best_wire", G::Wire, "理论三针", "Best wire size", P::Value, U::Mm, 3},
    {"txtPi00", "m", G::Wire, "M值", "M over wires", P::Value, U::Mm, 2},
    {"txtPi00", "m_lead_angle", G::Wire, "导程角", "Lead angle λ", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPi00", "m_lead_correction", G::Wire, "导程角修正 ΔM", "Lead-angle correction ΔM", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPi00", "m_corrected", G::Wire, "修正后 M值", "M corrected for lead angle", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// Beside a tap drill of 0: the drill table has no entry for the size as typed.
constexpr Note kNoTapDrill{"钻底孔钻头直径表中没有此尺寸，该数值不是钻头直径",
                           "The tap drill table has no entry for this size; the figure is not a drill size."};

Run compute(const Read& read)
{
    using namespace threads::inch55;
    Input input{};
    readInchThread(read, input);
    const auto out = threads::inch55::compute(input);
    if (!out)
        return refused(out.failure());
    const Result& r = *out;
    Run run;
    run.outputs = {{"txtMdn300", r.majorDiameter}, {"txtPt300", r.pitchDiameter},
                   {"txtwy100", r.depth}, {"txtwx100", r.tipWidth}, {"txtin300", r.nutPitchDiameter},
                   {"txtns300", r.nutMinorDiameter}, {"txtwy200", r.nutDepth},
                   {"txtwx200", r.nutTipWidth}, {"txtD", r.tapDrill}, {"txtPDn00", r.bestWire},
                   {"txtPi00", r.m}};
    constexpr MField kM[] = {{MValue::OverWire, "txtPi00"}};
    run.leadAngles = leadAngles(threads::lead::corrections(input, r), kM);
    // No class here: the pitch diameters are read, not judged.
    const auto seats = threads::lead::grooves(input, r);
    run.gauges = gauges(seats, kM, std::nullopt);
    run.nut = nutGauge(seats, r.nutPitchDiameter, std::nullopt);
    if (r.tapDrill == 0)
        run.blanks.push_back({"txtD", &kNoTapDrill});
    return run;
}

}  // namespace

constexpr Designating kInch55Designating{standards::ThreadKind::whitworth, -1, -1};
const Calculation kInch55{"inch55", "英制螺纹", "Inch 55°", kInch55Inputs, {}, kInch55Results, 5, "Command700",
                          compute, &kInch55Designating};

}  // namespace tarnwick::catalog
