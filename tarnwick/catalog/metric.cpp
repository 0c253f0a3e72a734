// The metric 60° thread, tab 1.
#include "tarnwick/catalog/entry.h"
#include "tarnwick/standards/designation.h"
#include "tarnwick/threads/metric.h"

namespace tarnwick::catalog {
namespace {

using namespace entry;

constexpr Row kMetricInputs[] = {
    {"txtMD", "diameter", G::Input, COMMON_TR_NOOP("Spoken", "公称直径"), "Nominal dia."},
    {"TXTTP", "pitch", G::Input, COMMON_TR_NOOP("Spoken", "螺距"), "Pitch"},
    // The tab computes a single-start thread; a multi-start one (M16×Ph3P1.5) is given its starts
    // on the command line, for the lead of its helix.
    {"", "starts", G::Input, COMMON_TR_NOOP("Spoken", "头数"), "Starts", P::Value, U::None, kRaw, F::Field, Store::Single, "1"},
};
constexpr Option kMetricExternal[] = {{"Op1", "6f"}, {"Op2", "6g"}, {"Op3", "6h"}};
constexpr Option kMetricInternal[] = {{"Op4", "5H"}, {"Op5", "6H"}, {"Op6", "7H"}};
constexpr Choice kMetricChoices[] = {
    {"external", "外螺纹公差带", "External tol. class", kMetricExternal},
    {"internal", "内螺纹公差带", "Internal tol. class", kMetricInternal},
};
constexpr Row kMetricResults[] = {
    {"txtmad1", "ext_major", G::External, "大径", "Major dia.", P::Value, U::Mm, 2},
    {"txtMad3", "ext_major_upper", G::External, "大径", "Major dia.", P::Upper, U::Mm, 2},
    {"txtMad4", "ext_major_lower", G::External, "大径", "Major dia.", P::Lower, U::Mm, 2},
    {"txtPat1", "ext_pitch", G::External, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtPat3", "ext_pitch_upper", G::External, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtPat4", "ext_pitch_lower", G::External, "中径", "Pitch dia.", P::Lower, U::Mm, 2},
    {"txtwy3", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx3", "ext_tip", G::External, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtinst1", "int_pitch", G::Internal, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtinst4", "int_pitch_upper", G::Internal, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtins1", "int_minor", G::Internal, "小径", "Minor dia.", P::Value, U::Mm, 2},
    {"txtins4", "int_minor_upper", G::Internal, "小径", "Minor dia.", P::Upper, U::Mm, 2},
    {"txtwy4", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx4", "int_tip", G::Internal, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtPD1", "preferred_wire", G::Wire, "优先选用三针", "Preferred wire", P::Value, U::Mm, 3},
    {"txtPiD", "m_preferred", G::Wire, "优先选用三针 M值", "M over preferred wire", P::Value, U::Mm, 2},
    {"txtPiD2", "m_preferred_upper", G::Wire, "优先选用三针 M值", "M over preferred wire", P::Upper, U::Mm, 2},
    {"txtPiD1", "m_preferred_lower", G::Wire, "优先选用三针 M值", "M over preferred wire", P::Lower, U::Mm, 2},
    {"txtPiD", "m_preferred_lead_angle", G::Wire, "优先选用三针 导程角", "Preferred wire, lead angle λ", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPiD", "m_preferred_lead_correction", G::Wire, "优先选用三针 导程角修正 ΔM", "Preferred wire, lead-angle correction ΔM", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPiD", "m_preferred_corrected", G::Wire, "优先选用三针 修正后 M值", "Preferred wire, M corrected for lead angle", P::Value, U::Mm, kRaw, F::LeadCorrected},
    {"txtpd0", "second_wire", G::Wire, "其次选用三针", "Second-choice wire", P::Value, U::Mm, kRaw},
    {"txtPD5", "m_second", G::Wire, "其次选用三针 M值", "M over second-choice wire", P::Value, U::Mm, 2},
    {"txtPD6", "m_second_upper", G::Wire, "其次选用三针 M值", "M over second-choice wire", P::Upper, U::Mm, 2},
    {"txtPD7", "m_second_lower", G::Wire, "其次选用三针 M值", "M over second-choice wire", P::Lower, U::Mm, 2},
    {"txtPD5", "m_second_lead_angle", G::Wire, "其次选用三针 导程角", "Second-choice wire, lead angle λ", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPD5", "m_second_lead_correction", G::Wire, "其次选用三针 导程角修正 ΔM", "Second-choice wire, lead-angle correction ΔM", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPD5", "m_second_corrected", G::Wire, "其次选用三针 修正后 M值", "Second-choice wire, M corrected for lead angle", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// Beside a wire of 0 and the M values over it, where the wire list has no wire for the pitch.
constexpr Note kNoWire{"此螺距没有标准量针，M值不是三针测量值",
                       "No standard wire exists for this pitch; the M value is not a measurement over wires."};

Run compute(const Read& read)
{
    using namespace threads::metric;
    Input input{};
    input.d = read.single(0);
    input.p = read.single(1);
    input.external = read.choice(0, {External::f6, External::g6, External::h6});
    input.internal = read.choice(1, {Internal::H5, Internal::H6, Internal::H7});
    input.starts = read.single(2);
    const auto out = threads::metric::compute(input);
    if (!out)
        return refused(out.failure());
    const Result& r = *out;
    Run run;
    run.outputs = {{"txtPiD", r.mPreferred}, {"txtPiD1", r.mPreferredLower},
                   {"txtPiD2", r.mPreferredUpper}, {"txtmad1", r.majorDiameter},
                   {"txtMad3", r.majorUpper}, {"txtMad4", r.majorLower},
                   {"txtPat1", r.pitchDiameter}, {"txtPat3", r.pitchUpper},
                   {"txtPat4", r.pitchLower}, {"txtPD1", r.preferredWire},
                   {"txtpd0", r.secondWire}, {"txtinst1", r.nutPitchDiameter},
                   {"txtinst4", r.nutPitchUpper}, {"txtins1", r.nutMinorDiameter},
                   {"txtPD5", r.mSecond}, {"txtPD6", r.mSecondUpper}, {"txtPD7", r.mSecondLower},
                   {"txtins4", r.nutMinorUpper}, {"txtwy3", r.depth}, {"txtwy4", r.nutDepth},
                   {"txtwx3", r.tipWidth}, {"txtwx4", r.nutTipWidth}};
    constexpr MField kM[] = {{MValue::OverPreferredWire, "txtPiD"}, {MValue::OverSecondWire, "txtPD5"}};
    run.leadAngles = leadAngles(threads::lead::corrections(input, r), kM);
    const auto seats = threads::lead::grooves(input, r);
    run.gauges = gauges(seats, kM, between(r.pitchDiameter, r.pitchLower, r.pitchUpper));
    run.nut = nutGauge(seats, r.nutPitchDiameter, between(r.nutPitchDiameter, 0, r.nutPitchUpper));
    if (r.preferredWire == 0)
        for (const char* field : {"txtPD1", "txtPiD", "txtPiD1", "txtPiD2"})
            run.blanks.push_back({field, &kNoWire});
    if (r.secondWire == 0)
        for (const char* field : {"txtpd0", "txtPD5", "txtPD6", "txtPD7"})
            run.blanks.push_back({field, &kNoWire});
    return run;
}

}  // namespace

constexpr Designating kMetricDesignating{standards::ThreadKind::metric, 0, 1};
const Calculation kMetric{"metric", "米制普通螺纹", "Metric", kMetricInputs, kMetricChoices, kMetricResults,
                          1, "Command1", compute, &kMetricDesignating};

}  // namespace tarnwick::catalog
