// The trapezoidal 30° thread, tab 0.
#include "tarnwick/catalog/entry.h"
#include "tarnwick/standards/designation.h"
#include "tarnwick/threads/trapezoidal.h"

namespace tarnwick::catalog {
namespace {

using namespace entry;

// field, key, group, label, English label, part, unit, decimals
constexpr Row kTrapezoidalInputs[] = {
    {"txtMD1", "diameter", G::Input, COMMON_TR_NOOP("Spoken", "公称直径"), "Nominal dia."},
    {"TXTTP1", "pitch", G::Input, COMMON_TR_NOOP("Spoken", "螺距"), "Pitch"},
    {"txtPD0t", "wire", G::Input, COMMON_TR_NOOP("Spoken", "选择三针"), "Wire", P::Value, U::Mm, kRaw, F::Field, Store::Double},
    // The tab computes a single-start screw; a multi-start one (Tr40×14(P7)) is given its starts
    // on the command line, for the lead of its helix.
    {"", "starts", G::Input, COMMON_TR_NOOP("Spoken", "头数"), "Starts", P::Value, U::None, kRaw, F::Field, Store::Single, "1"},
};
constexpr Option kTrapezoidalExternal[] = {{"Op7h", "7h"}, {"Op7e", "7e"}, {"Op8e", "8e"}, {"Op8c", "8c"}};
constexpr Option kTrapezoidalInternal[] = {{"Op7HH", "7H"}, {"Op8H", "8H"}};
constexpr Choice kTrapezoidalChoices[] = {
    {"external", "外螺纹公差带", "External tol. class", kTrapezoidalExternal},
    {"internal", "内螺纹公差带", "Internal tol. class", kTrapezoidalInternal},
};
constexpr Row kTrapezoidalResults[] = {
    {"txtmad1t", "ext_major", G::External, "大径", "Major dia.", P::Value, U::Mm, 2},
    {"txtMad4t", "ext_major_lower", G::External, "大径", "Major dia.", P::Lower, U::Mm, 2},
    {"txtPat1t", "ext_pitch", G::External, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtZ", "ext_pitch_upper", G::External, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtPat4t", "ext_pitch_lower", G::External, "中径", "Pitch dia.", P::Lower, U::Mm, 2},
    {"txtwy5", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx5", "ext_tip", G::External, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtinst1t", "int_pitch", G::Internal, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtinst4t", "int_pitch_upper", G::Internal, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtins1t", "int_minor", G::Internal, "小径", "Minor dia.", P::Value, U::Mm, 2},
    {"txtins4t", "int_minor_upper", G::Internal, "小径", "Minor dia.", P::Upper, U::Mm, 2},
    {"txtwy6", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx6", "int_tip", G::Internal, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtPD1t", "best_wire", G::Wire, "理论三针", "Best wire size", P::Value, U::Mm, kRaw},
    {"txtPiDt", "m", G::Wire, "M值", "M over wires", P::Value, U::Mm, 2},
    {"txtText100", "m_upper", G::Wire, "M值", "M over wires", P::Upper, U::Mm, 2},
    {"txtPiD1t", "m_lower", G::Wire, "M值", "M over wires", P::Lower, U::Mm, 2},
    {"txtPiDt", "m_lead_angle", G::Wire, "导程角", "Lead angle λ", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPiDt", "m_lead_correction", G::Wire, "导程角修正 ΔM", "Lead-angle correction ΔM", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPiDt", "m_corrected", G::Wire, "修正后 M值", "M corrected for lead angle", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

Run compute(const Read& read)
{
    using namespace threads::trapezoidal;
    Input input{};
    input.d = read.single(0);
    input.p = read.single(1);
    input.wire = read.number(2);
    input.external = read.choice(0, {External::h7, External::e7, External::e8, External::c8});
    input.internal = read.choice(1, {Internal::H7, Internal::H8});
    input.starts = read.single(3);
    const auto out = threads::trapezoidal::compute(input);
    if (!out)
        return refused(out.failure());
    const Result& r = *out;
    Run run;
    run.outputs = {{"txtmad1t", r.majorDiameter}, {"txtMad4t", r.majorLower},
                   {"txtPat1t", r.pitchDiameter}, {"txtZ", r.pitchUpper},
                   {"txtPat4t", r.pitchLower}, {"txtwy5", r.depth}, {"txtwx5", r.tipWidth},
                   {"txtinst1t", r.nutPitchDiameter}, {"txtinst4t", r.nutPitchUpper},
                   {"txtins1t", r.nutMinorDiameter}, {"txtins4t", r.nutMinorUpper},
                   {"txtwy6", r.nutDepth}, {"txtwx6", r.nutTipWidth}, {"txtPD1t", r.bestWire},
                   {"txtPiDt", r.m}, {"txtText100", r.mUpper}, {"txtPiD1t", r.mLower}};
    constexpr MField kM[] = {{MValue::OverWire, "txtPiDt"}};
    run.leadAngles = leadAngles(threads::lead::corrections(input, r), kM);
    const auto seats = threads::lead::grooves(input, r);
    run.gauges = gauges(seats, kM, between(r.pitchDiameter, r.pitchLower, r.pitchUpper));
    run.nut = nutGauge(seats, r.nutPitchDiameter, between(r.nutPitchDiameter, 0, r.nutPitchUpper));
    return run;
}

}  // namespace

constexpr Designating kTrapezoidalDesignating{standards::ThreadKind::trapezoidal, 0, 1};
const Calculation kTrapezoidal{"trapezoidal", "梯形螺纹", "Trapezoidal", kTrapezoidalInputs,
                               kTrapezoidalChoices, kTrapezoidalResults, 0, "Command3", compute, &kTrapezoidalDesignating};

}  // namespace tarnwick::catalog
