#include "report/report.h"

#include "fields/pattern.h"

namespace tarnwick::report {
namespace {

const char* partName(Part part, Language language)
{
    const bool zh = language == Language::Chinese;
    switch (part) {
    case Part::Value: return "";
    case Part::Upper: return zh ? "上偏差" : "upper dev.";
    case Part::Lower: return zh ? "下偏差" : "lower dev.";
    case Part::Max: return zh ? "最大" : "max.";
    case Part::Min: return zh ? "最小" : "min.";
    case Part::Minus: return zh ? "负公差" : "minus tol.";
    case Part::Plus: return zh ? "正公差" : "plus tol.";
    case Part::PlusMinus: return zh ? "正负公差" : "plus/minus tol.";
    }
    return "";
}

}  // namespace

std::string label(const Row& row, Language language)
{
    std::string text = language == Language::Chinese ? row.zh : row.en;
    if (row.part != Part::Value)
        text.append(" ").append(partName(row.part, language));
    return text;
}

const char* label(Group group, Language language)
{
    const bool zh = language == Language::Chinese;
    switch (group) {
    case Group::Input: return zh ? "输入" : "Input";
    case Group::External: return zh ? "外螺纹参数" : "External thread";
    case Group::Internal: return zh ? "内螺纹参数" : "Internal thread";
    case Group::Wire: return zh ? "外螺纹三针测量M值" : "Three-wire measurement";
    case Group::Worm: return zh ? "蜗杆计算结果" : "Worm results";
    case Group::Size: return zh ? "英寸转毫米" : "Inch to mm";
    case Group::Limits: return zh ? "公差换算" : "Limits to mm";
    }
    return "";
}

const char* unit(Unit unit, Language language)
{
    switch (unit) {
    case Unit::None: return "";
    case Unit::Mm: return "mm";
    case Unit::Inch: return "in";
    case Unit::Tpi: return language == Language::Chinese ? "牙/英寸" : "tpi";
    case Unit::Degree: return "°";
    }
    return "";
}

std::string leadText(const Row& row, const threads::lead::Figures& figures)
{
    switch (row.figure) {
    case Figure::LeadAngle: return threads::lead::leadAngleText(figures);
    case Figure::LeadCorrection: return threads::lead::correctionText(figures);
    case Figure::LeadCorrected: return threads::lead::correctedText(figures);
    case Figure::Field: break;
    }
    return {};
}

double leadValue(const Row& row, const threads::lead::Figures& figures)
{
    switch (row.figure) {
    case Figure::LeadAngle: return figures.leadAngle;
    case Figure::LeadCorrection: return figures.deltaM;
    case Figure::LeadCorrected: return figures.corrected;
    case Figure::Field: break;
    }
    return 0;
}

std::string shown(const Row& row, const std::string& written, bool fourDecimals)
{
    int decimals = row.decimals;
    if (decimals == kDecimalsByClass)
        decimals = fourDecimals ? 4 : 3;
    if (decimals == kRaw)
        return written;
    return fields::formatPattern(written, decimals);
}

}  // namespace tarnwick::report
