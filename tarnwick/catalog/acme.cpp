// The ACME 29° thread, tab 3.
#include "tarnwick/catalog/entry.h"
#include "tarnwick/standards/designation.h"
#include "tarnwick/threads/acme.h"

namespace tarnwick::catalog {
namespace {

using namespace entry;

constexpr Row kAcmeInputs[] = {
    {"txtmd0a", "whole", G::Input, COMMON_TR_NOOP("Spoken", "公称直径(整数部分)"), "Size, whole inches", P::Value, U::Inch},
    {"txtmd11a", "numerator", G::Input, COMMON_TR_NOOP("Spoken", "公称直径(分子)"), "Size, numerator", P::Value, U::None},
    {"txtmd22a", "denominator", G::Input, COMMON_TR_NOOP("Spoken", "公称直径(分母)"), "Size, denominator", P::Value, U::None},
    {"TXTTPa", "tpi", G::Input, COMMON_TR_NOOP("Spoken", "螺距"), "Threads per inch", P::Value, U::Tpi},
    {"txtPD0a", "wire", G::Input, COMMON_TR_NOOP("Spoken", "选择三针"), "Wire", P::Value, U::Mm, kRaw, F::Field, Store::Double},
};
constexpr Option kAcmeClasses[] = {{"Op1a", "2G"}, {"Op2a", "3G"}, {"Op3a", "4G"}};
constexpr Choice kAcmeChoices[] = {{"class", "公差级别", "Thread class", kAcmeClasses}};
constexpr Row kAcmeResults[] = {
    {"txtmad1a", "ext_major_max_in", G::External, "大径", "Major dia.", P::Max, U::Inch, 4},
    {"txtMad2a", "ext_major_min_in", G::External, "大径", "Major dia.", P::Min, U::Inch, 4},
    {"txtMad3a", "ext_major_max", G::External, "大径", "Major dia.", P::Max, U::Mm, 2},
    {"txtMad4a", "ext_major_minus", G::External, "大径", "Major dia.", P::Minus, U::Mm, 2},
    {"txtPat1a", "ext_pitch_max_in", G::External, "中径", "Pitch dia.", P::Max, U::Inch, 4},
    {"txtPat2a", "ext_pitch_min_in", G::External, "中径", "Pitch dia.", P::Min, U::Inch, 4},
    {"txtPat3a", "ext_pitch_max", G::External, "中径", "Pitch dia.", P::Max, U::Mm, 2},
    {"txtPat4a", "ext_pitch_minus", G::External, "中径", "Pitch dia.", P::Minus, U::Mm, 2},
    {"txtmin1a", "ext_minor_max_in", G::External, "小径", "Minor dia.", P::Max, U::Inch, 4},
    {"txtmin2a", "ext_minor_min_in", G::External, "小径", "Minor dia.", P::Min, U::Inch, 4},
    {"txtmin3a", "ext_minor_max", G::External, "小径", "Minor dia.", P::Max, U::Mm, 2},
    {"txtmin4a", "ext_minor_minus", G::External, "小径", "Minor dia.", P::Minus, U::Mm, 2},
    {"txtwy7", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx7", "ext_tip", G::External, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtin1a", "int_major_min_in", G::Internal, "大径", "Major dia.", P::Min, U::Inch, 4},
    {"txtin2a", "int_major_max_in", G::Internal, "大径", "Major dia.", P::Max, U::Inch, 4},
    {"txtin3a", "int_major_min", G::Internal, "大径", "Major dia.", P::Min, U::Mm, 2},
    {"txtin4a", "int_major_plus", G::Internal, "大径", "Major dia.", P::Plus, U::Mm, 2},
    {"txtinst1a", "int_pitch_min_in", G::Internal, "中径", "Pitch dia.", P::Min, U::Inch, 4},
    {"txtinst2a", "int_pitch_max_in", G::Internal, "中径", "Pitch dia.", P::Max, U::Inch, 4},
    {"txtinst3a", "int_pitch_min", G::Internal, "中径", "Pitch dia.", P::Min, U::Mm, 2},
    {"txtinst4a", "int_pitch_plus", G::Internal, "中径", "Pitch dia.", P::Plus, U::Mm, 2},
    {"txtins1a", "int_minor_min_in", G::Internal, "小径", "Minor dia.", P::Min, U::Inch, 4},
    {"txtins2a", "int_minor_max_in", G::Internal, "小径", "Minor dia.", P::Max, U::Inch, 4},
    {"txtins3a", "int_minor_min", G::Internal, "小径", "Minor dia.", P::Min, U::Mm, 2},
    {"txtins4a", "int_minor_plus", G::Internal, "小径", "Minor dia.", P::Plus, U::Mm, 2},
    {"txtwy8", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx8", "int_tip", G::Internal, "刀尖宽度", "Tool tip width", P::Value, U::Mm, 2},
    {"txtPD1a", "best_wire", G::Wire, "理论三针", "Best wire size", P::Value, U::Mm, 3},
    {"txtPiDa", "m", G::Wire, "M值", "M over wires", P::Value, U::Mm, 2},
    {"txtPiD1a", "m_plus_minus", G::Wire, "M值", "M over wires", P::PlusMinus, U::Mm, 2},
    {"txtPiDa", "m_lead_angle", G::Wire, "导程角", "Lead angle λ", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPiDa", "m_lead_correction", G::Wire, "导程角修正 ΔM", "Lead-angle correction ΔM", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPiDa", "m_corrected", G::Wire, "修正后 M值", "M corrected for lead angle", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// Beside a tip width of 0: the table of ground tools has no entry for the threads per inch.
constexpr Note kNoTipWidth{"刀尖宽度表中没有此牙数，该数值不是刀尖宽度",
                           "The tool tip width table has no entry for this tpi; the figure is not a tip width."};

Run compute(const Read& read)
{
    using namespace threads::acme;
    Input input{};
    readInchThread(read, input);
    input.cls = read.choice(0, {Class::G2, Class::G3, Class::G4});
    const auto out = threads::acme::compute(input);
    if (!out)
        return refused(out.failure());
    const Result& r = *out;
    Run run;
    run.outputs = {{"txtmad1a", r.majorDiameterMaxIn}, {"txtMad2a", r.majorDiameterMinIn},
                   {"txtMad3a", r.majorDiameterMax}, {"txtMad4a", r.majorDiameterMinus},
                   {"txtPat1a", r.pitchDiameterMaxIn}, {"txtPat2a", r.pitchDiameterMinIn},
                   {"txtPat3a", r.pitchDiameterMax}, {"txtPat4a", r.pitchDiameterMinus},
                   {"txtmin1a", r.minorDiameterMaxIn}, {"txtmin2a", r.minorDiameterMinIn},
                   {"txtmin3a", r.minorDiameterMax}, {"txtmin4a", r.minorDiameterMinus},
                   {"txtwy7", r.depth}, {"txtwx7", r.tipWidth},
                   {"txtin1a", r.nutMajorDiameterMinIn}, {"txtin2a", r.nutMajorDiameterMaxIn},
                   {"txtin3a", r.nutMajorDiameterMin}, {"txtin4a", r.nutMajorDiameterPlus},
                   {"txtinst1a", r.nutPitchDiameterMinIn}, {"txtinst2a", r.nutPitchDiameterMaxIn},
                   {"txtinst3a", r.nutPitchDiameterMin}, {"txtinst4a", r.nutPitchDiameterPlus},
                   {"txtins1a", r.nutMinorDiameterMinIn}, {"txtins2a", r.nutMinorDiameterMaxIn},
                   {"txtins3a", r.nutMinorDiameterMin}, {"txtins4a", r.nutMinorDiameterPlus},
                   {"txtwy8", r.nutDepth}, {"txtwx8", r.nutTipWidth}, {"txtPD1a", r.bestWire},
                   {"txtPiDa", r.m}, {"txtPiD1a", r.mPlusMinus}};
    constexpr MField kM[] = {{MValue::OverWire, "txtPiDa"}};
    run.leadAngles = leadAngles(threads::lead::corrections(input, r), kM);
    const auto seats = threads::lead::grooves(input, r);
    run.gauges = gauges(seats, kM, between(r.pitchDiameterMax, -double(r.pitchDiameterMinus), 0));
    run.nut = nutGauge(seats, r.nutPitchDiameterMin, between(r.nutPitchDiameterMin, 0, r.nutPitchDiameterPlus));
    if (r.tipWidth == 0)
        for (const char* field : {"txtwx7", "txtwx8"})
            run.blanks.push_back({field, &kNoTipWidth});
    return run;
}

}  // namespace

constexpr Designating kAcmeDesignating{standards::ThreadKind::acme, 0, 0};
const Calculation kAcme{"acme", "ACME螺纹", "ACME", kAcmeInputs, kAcmeChoices, kAcmeResults, 3, "Command5",
                        compute, &kAcmeDesignating};

}  // namespace tarnwick::catalog
