// The rows of every calculation: inputs, class choices and results, in the window's order.
// Under each M value stand the three figures of its lead-angle correction.
#include "report/report.h"

#include <algorithm>
#include <iterator>

namespace tarnwick::report {
namespace {

using G = Group;
using P = Part;
using U = Unit;
using F = Figure;

// --- Trapezoidal 30° ---------------------------------------------------------------------
// field, key, group, label, English label, part, unit, decimals
constexpr Row kTrapezoidalInputs[] = {
    {"txtMD1", "diameter", G::Input, "公称直径", "Nominal dia."},
    {"TXTTP1", "pitch", G::Input, "螺距", "Pitch"},
    {"txtPD0t", "wire", G::Input, "选择三针", "Wire"},
};
constexpr Option kTrapezoidalExternal[] = {{"Op7h", "7h"}, {"Op7e", "7e"}, {"Op8e", "8e"}, {"Op8c", "8c"}};
constexpr Option kTrapezoidalInternal[] = {{"Op7HH", "7H"}, {"Op8H", "8H"}};
constexpr Choice kTrapezoidalChoices[] = {
    {"external", "外螺纹公差带", "Bolt class", kTrapezoidalExternal},
    {"internal", "内螺纹公差带", "Nut class", kTrapezoidalInternal},
};
constexpr Row kTrapezoidalResults[] = {
    {"txtmad1t", "ext_major", G::External, "大径", "Major dia.", P::Value, U::Mm, 2},
    {"txtMad4t", "ext_major_lower", G::External, "大径", "Major dia.", P::Lower, U::Mm, 2},
    {"txtPat1t", "ext_pitch", G::External, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtZ", "ext_pitch_upper", G::External, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtPat4t", "ext_pitch_lower", G::External, "中径", "Pitch dia.", P::Lower, U::Mm, 2},
    {"txtwy5", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx5", "ext_tip", G::External, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtinst1t", "int_pitch", G::Internal, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtinst4t", "int_pitch_upper", G::Internal, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtins1t", "int_minor", G::Internal, "小径", "Minor dia.", P::Value, U::Mm, 2},
    {"txtins4t", "int_minor_upper", G::Internal, "小径", "Minor dia.", P::Upper, U::Mm, 2},
    {"txtwy6", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx6", "int_tip", G::Internal, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtPD1t", "best_wire", G::Wire, "理论三针", "Best wire", P::Value, U::Mm, kRaw},
    {"txtPiDt", "m", G::Wire, "M值", "M over wires", P::Value, U::Mm, 2},
    {"txtText100", "m_upper", G::Wire, "M值", "M over wires", P::Upper, U::Mm, 2},
    {"txtPiD1t", "m_lower", G::Wire, "M值", "M over wires", P::Lower, U::Mm, 2},
    {"txtPiDt", "m_lead_angle", G::Wire, "M值 导程角", "M over wires, lead angle", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPiDt", "m_lead_correction", G::Wire, "M值 导程角修正", "M over wires, lead-angle corr.", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPiDt", "m_corrected", G::Wire, "修正后 M值", "M over wires, corrected for lead", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// --- Metric 60° ------------------------------------------------------------------------------
constexpr Row kMetricInputs[] = {
    {"txtMD", "diameter", G::Input, "公称直径", "Nominal dia."},
    {"TXTTP", "pitch", G::Input, "螺距", "Pitch"},
};
constexpr Option kMetricExternal[] = {{"Op1", "6f"}, {"Op2", "6g"}, {"Op3", "6h"}};
constexpr Option kMetricInternal[] = {{"Op4", "5H"}, {"Op5", "6H"}, {"Op6", "7H"}};
constexpr Choice kMetricChoices[] = {
    {"external", "外螺纹公差带", "Bolt class", kMetricExternal},
    {"internal", "内螺纹公差带", "Nut class", kMetricInternal},
};
constexpr Row kMetricResults[] = {
    {"txtmad1", "ext_major", G::External, "大径", "Major dia.", P::Value, U::Mm, 2},
    {"txtMad3", "ext_major_upper", G::External, "大径", "Major dia.", P::Upper, U::Mm, 2},
    {"txtMad4", "ext_major_lower", G::External, "大径", "Major dia.", P::Lower, U::Mm, 2},
    {"txtPat1", "ext_pitch", G::External, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtPat3", "ext_pitch_upper", G::External, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtPat4", "ext_pitch_lower", G::External, "中径", "Pitch dia.", P::Lower, U::Mm, 2},
    {"txtwy3", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx3", "ext_tip", G::External, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtinst1", "int_pitch", G::Internal, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtinst4", "int_pitch_upper", G::Internal, "中径", "Pitch dia.", P::Upper, U::Mm, 2},
    {"txtins1", "int_minor", G::Internal, "小径", "Minor dia.", P::Value, U::Mm, 2},
    {"txtins4", "int_minor_upper", G::Internal, "小径", "Minor dia.", P::Upper, U::Mm, 2},
    {"txtwy4", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx4", "int_tip", G::Internal, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtPD1", "preferred_wire", G::Wire, "优先选用三针", "Preferred wire", P::Value, U::Mm, 3},
    {"txtPiD", "m_preferred", G::Wire, "优先选用三针 M值", "M over preferred wire", P::Value, U::Mm, 2},
    {"txtPiD2", "m_preferred_upper", G::Wire, "优先选用三针 M值", "M over preferred wire", P::Upper, U::Mm, 2},
    {"txtPiD1", "m_preferred_lower", G::Wire, "优先选用三针 M值", "M over preferred wire", P::Lower, U::Mm, 2},
    {"txtPiD", "m_preferred_lead_angle", G::Wire, "优先选用三针 M值 导程角", "M over preferred wire, lead angle", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPiD", "m_preferred_lead_correction", G::Wire, "优先选用三针 M值 导程角修正", "M over preferred wire, lead-angle corr.", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPiD", "m_preferred_corrected", G::Wire, "修正后 优先选用三针 M值", "M over preferred wire, corrected for lead", P::Value, U::Mm, kRaw, F::LeadCorrected},
    {"txtpd0", "second_wire", G::Wire, "其次选用三针", "Second-choice wire", P::Value, U::Mm, kRaw},
    {"txtPD5", "m_second", G::Wire, "其次选用三针 M值", "M over second-choice wire", P::Value, U::Mm, 2},
    {"txtPD6", "m_second_upper", G::Wire, "其次选用三针 M值", "M over second-choice wire", P::Upper, U::Mm, 2},
    {"txtPD7", "m_second_lower", G::Wire, "其次选用三针 M值", "M over second-choice wire", P::Lower, U::Mm, 2},
    {"txtPD5", "m_second_lead_angle", G::Wire, "其次选用三针 M值 导程角", "M over second-choice wire, lead angle", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPD5", "m_second_lead_correction", G::Wire, "其次选用三针 M值 导程角修正", "M over second-choice wire, lead-angle corr.", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPD5", "m_second_corrected", G::Wire, "修正后 其次选用三针 M值", "M over second-choice wire, corrected for lead", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// --- Unified inch 60° ----------------------------------------------------------------------
constexpr Row kUnifiedInputs[] = {
    {"txtMDn11", "whole", G::Input, "公称直径(整英寸)", "Size, whole inches", P::Value, U::Inch},
    {"txta88", "numerator", G::Input, "公称直径(分子)", "Size, numerator", P::Value, U::None},
    {"txta99", "denominator", G::Input, "公称直径(分母)", "Size, denominator", P::Value, U::None},
    {"TXTTPn", "tpi", G::Input, "螺距(牙/寸)", "Threads per inch", P::Value, U::Tpi},
    {"txtPD8", "wire", G::Input, "选择三针", "Wire"},
};
constexpr Option kUnifiedClasses[] = {{"Op1n", "1A(B)"}, {"Op2n", "2A(B)"}, {"Op3n", "3A(B)"}};
constexpr Choice kUnifiedChoices[] = {{"class", "公差级别", "Class", kUnifiedClasses}};
constexpr Row kUnifiedResults[] = {
    {"txtmdn1", "ext_major_max_in", G::External, "大径", "Major dia.", P::Max, U::Inch, 4},
    {"txtMdn2", "ext_major_min_in", G::External, "大径", "Major dia.", P::Min, U::Inch, 4},
    {"txtMdn3", "ext_major_max", G::External, "大径", "Major dia.", P::Max, U::Mm, 2},
    {"txtMdn4", "ext_major_minus", G::External, "大径", "Major dia.", P::Minus, U::Mm, 2},
    {"txtPt1", "ext_pitch_max_in", G::External, "中径", "Pitch dia.", P::Max, U::Inch, 4},
    {"txtPt2", "ext_pitch_min_in", G::External, "中径", "Pitch dia.", P::Min, U::Inch, 4},
    {"txtPt3", "ext_pitch_max", G::External, "中径", "Pitch dia.", P::Max, U::Mm, 2},
    {"txtPt4", "ext_pitch_minus", G::External, "中径", "Pitch dia.", P::Minus, U::Mm, 2},
    {"txtwy1", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx1", "ext_tip", G::External, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtin1", "int_pitch_max_in", G::Internal, "中径", "Pitch dia.", P::Max, U::Inch, 4},
    {"txtin2", "int_pitch_min_in", G::Internal, "中径", "Pitch dia.", P::Min, U::Inch, 4},
    {"txtin3", "int_pitch_min", G::Internal, "中径", "Pitch dia.", P::Min, U::Mm, 2},
    {"txtin4", "int_pitch_plus", G::Internal, "中径", "Pitch dia.", P::Plus, U::Mm, 2},
    {"txtns1", "int_minor_max_in", G::Internal, "小径", "Minor dia.", P::Max, U::Inch, kDecimalsByClass},
    {"txtns2", "int_minor_min_in", G::Internal, "小径", "Minor dia.", P::Min, U::Inch, kDecimalsByClass},
    {"txtns3", "int_minor_min", G::Internal, "小径", "Minor dia.", P::Min, U::Mm, 2},
    {"txtns4", "int_minor_plus", G::Internal, "小径", "Minor dia.", P::Plus, U::Mm, 2},
    {"txtwy2", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx2", "int_tip", G::Internal, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtPDn", "best_wire", G::Wire, "理论三针", "Best wire", P::Value, U::Mm, 3},
    {"txtPi", "m", G::Wire, "M值", "M over wires", P::Value, U::Mm, 2},
    {"txtPi1", "m_minus", G::Wire, "M值", "M over wires", P::Minus, U::Mm, 2},
    {"txtPi", "m_lead_angle", G::Wire, "M值 导程角", "M over wires, lead angle", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPi", "m_lead_correction", G::Wire, "M值 导程角修正", "M over wires, lead-angle corr.", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPi", "m_corrected", G::Wire, "修正后 M值", "M over wires, corrected for lead", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// --- ACME 29° ------------------------------------------------------------------------------
constexpr Row kAcmeInputs[] = {
    {"txtmd0a", "whole", G::Input, "公称直径(整数部分)", "Size, whole inches", P::Value, U::Inch},
    {"txtmd11a", "numerator", G::Input, "公称直径(分子)", "Size, numerator", P::Value, U::None},
    {"txtmd22a", "denominator", G::Input, "公称直径(分母)", "Size, denominator", P::Value, U::None},
    {"TXTTPa", "tpi", G::Input, "螺距", "Threads per inch", P::Value, U::Tpi},
    {"txtPD0a", "wire", G::Input, "选择三针", "Wire"},
};
constexpr Option kAcmeClasses[] = {{"Op1a", "2G"}, {"Op2a", "3G"}, {"Op3a", "4G"}};
constexpr Choice kAcmeChoices[] = {{"class", "公差级别", "Class", kAcmeClasses}};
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
    {"txtwx7", "ext_tip", G::External, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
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
    {"txtwx8", "int_tip", G::Internal, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtPD1a", "best_wire", G::Wire, "理论三针", "Best wire", P::Value, U::Mm, 3},
    {"txtPiDa", "m", G::Wire, "M值", "M over wires", P::Value, U::Mm, 2},
    {"txtPiD1a", "m_plus_minus", G::Wire, "M值", "M over wires", P::PlusMinus, U::Mm, 2},
    {"txtPiDa", "m_lead_angle", G::Wire, "M值 导程角", "M over wires, lead angle", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPiDa", "m_lead_correction", G::Wire, "M值 导程角修正", "M over wires, lead-angle corr.", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPiDa", "m_corrected", G::Wire, "修正后 M值", "M over wires, corrected for lead", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

// --- Archimedes worm and the two converters on its tab -------------------------------------
constexpr Row kWormInputs[] = {
    {"txtdf", "diameter", G::Input, "分度圆直径", "Reference dia."},
    {"txtmc", "module", G::Input, "模数", "Module"},
    {"txtz1", "starts", G::Input, "头数", "Starts", P::Value, U::None},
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
    {"txtm5", "m_lead_angle", G::Worm, "M值 导程角", "M over wires, lead angle", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtm5", "m_lead_correction", G::Worm, "M值 导程角修正", "M over wires, lead-angle corr.", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtm5", "m_corrected", G::Worm, "修正后 M值", "M over wires, corrected for lead", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

constexpr Row kInchToMmInputs[] = {
    {"txtText1000", "inches", G::Input, "英寸", "Inches", P::Value, U::Inch},
};
constexpr Row kInchToMmResults[] = {
    {"txtText2000", "mm", G::Size, "换算结果", "Millimetres", P::Value, U::Mm, kRaw},
};

constexpr Row kLimitsToMmInputs[] = {
    {"txtwys1", "first", G::Input, "输入英制尺寸(上框)", "First limit", P::Value, U::Inch},
    {"txtwys2", "second", G::Input, "输入英制尺寸(下框)", "Second limit", P::Value, U::Inch},
};
constexpr Row kLimitsToMmResults[] = {
    {"txtwys3", "lower", G::Limits, "下极限", "Lower limit", P::Value, U::Mm, 2},
    {"txtwys4", "mean", G::Limits, "平均尺寸", "Mean size", P::Value, U::Mm, 2},
    {"txtwys5", "upper", G::Limits, "上极限", "Upper limit", P::Value, U::Mm, 2},
    {"txtwys6", "lower_plus", G::Limits, "下极限", "Lower limit", P::Plus, U::Mm, 2},
    {"txtwys7", "mean_plus_minus", G::Limits, "平均尺寸", "Mean size", P::PlusMinus, U::Mm, 2},
    {"txtwys8", "upper_minus", G::Limits, "上极限", "Upper limit", P::Minus, U::Mm, 2},
};

// --- Inch 55° ------------------------------------------------------------------------------
constexpr Row kInch55Inputs[] = {
    {"txtMDn1100", "whole", G::Input, "公称直径(整数部分)", "Size, whole inches", P::Value, U::Inch},
    {"txta8800", "numerator", G::Input, "公称直径(分子)", "Size, numerator", P::Value, U::None},
    {"txta9900", "denominator", G::Input, "公称直径(分母)", "Size, denominator", P::Value, U::None},
    {"TXTTPn00", "tpi", G::Input, "螺距", "Threads per inch", P::Value, U::Tpi},
    {"txtPD800", "wire", G::Input, "选择三针", "Wire"},
};
constexpr Row kInch55Results[] = {
    {"txtMdn300", "ext_major", G::External, "大径", "Major dia.", P::Value, U::Mm, 2},
    {"txtPt300", "ext_pitch", G::External, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtwy100", "ext_depth", G::External, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx100", "ext_tip", G::External, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtin300", "int_pitch", G::Internal, "中径", "Pitch dia.", P::Value, U::Mm, 2},
    {"txtns300", "int_minor", G::Internal, "小径", "Minor dia.", P::Value, U::Mm, 2},
    {"txtwy200", "int_depth", G::Internal, "牙形实际高度", "Thread depth", P::Value, U::Mm, 2},
    {"txtwx200", "int_tip", G::Internal, "刀尖宽度", "Tip width", P::Value, U::Mm, 2},
    {"txtD", "tap_drill", G::Internal, "钻底孔钻头直径", "Tap drill", P::Value, U::Mm, 2},
    {"txtPDn00", "best_wire", G::Wire, "理论三针", "Best wire", P::Value, U::Mm, 3},
    {"txtPi00", "m", G::Wire, "M值", "M over wires", P::Value, U::Mm, 2},
    {"txtPi00", "m_lead_angle", G::Wire, "M值 导程角", "M over wires, lead angle", P::Value, U::Degree, kRaw, F::LeadAngle},
    {"txtPi00", "m_lead_correction", G::Wire, "M值 导程角修正", "M over wires, lead-angle corr.", P::Value, U::Mm, kRaw, F::LeadCorrection},
    {"txtPi00", "m_corrected", G::Wire, "修正后 M值", "M over wires, corrected for lead", P::Value, U::Mm, kRaw, F::LeadCorrected},
};

}  // namespace

const Calculation kTrapezoidal{"trapezoidal", "梯形螺纹", "Trapezoidal", kTrapezoidalInputs,
                               kTrapezoidalChoices, kTrapezoidalResults};
const Calculation kMetric{"metric", "米制普通螺纹", "Metric", kMetricInputs, kMetricChoices, kMetricResults};
const Calculation kUnified{"unified", "美制统一螺纹", "Unified inch", kUnifiedInputs, kUnifiedChoices,
                           kUnifiedResults};
const Calculation kAcme{"acme", "ACME螺纹", "ACME", kAcmeInputs, kAcmeChoices, kAcmeResults};
const Calculation kWorm{"worm", "阿基米德蜗杆", "Archimedes worm", kWormInputs, {}, kWormResults};
const Calculation kInchToMm{"inch-mm", "英寸转毫米", "Inch to mm", kInchToMmInputs, {}, kInchToMmResults};
const Calculation kLimitsToMm{"limits-mm", "公差换算", "Limits to mm", kLimitsToMmInputs, {},
                              kLimitsToMmResults};
const Calculation kInch55{"inch55", "英制螺纹", "Inch 55°", kInch55Inputs, {}, kInch55Results};

std::span<const Calculation* const> calculations()
{
    static constexpr const Calculation* kAll[] = {&kTrapezoidal, &kMetric,   &kUnified,    &kAcme,
                                                  &kWorm,        &kInchToMm, &kLimitsToMm, &kInch55};
    return kAll;
}

const Calculation* find(std::string_view command)
{
    const auto all = calculations();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const Calculation* c) { return command == c->command; });
    return it == all.end() ? nullptr : *it;
}

}  // namespace tarnwick::report
