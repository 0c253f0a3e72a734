#include "tarnwick/threads/metric.h"

#include <cmath>
#include <optional>

#include "common/tr.h"
#include "tarnwick/fields/singles.h"

namespace tarnwick::threads::metric {
namespace {

// Diameter factor A by nominal diameter; the gaps between the series have none.
struct FactorRow {
    float from, to, a;  // d from, d to (inclusive, as Singles), factor A
};
constexpr FactorRow kFactors[] = {
    {-INFINITY, 11.0f, 8.32f},
    {12.0f, 22.0f, 16.475f},
    {24.0f, 45.0f, 32.72f},
    {48.0f, 90.0f, 66.23f},
    {95.0f, 180.0f, 106.1f},
    {185.0f, INFINITY, 338.86f},
};

constexpr WireRow kWires[] = {
    // pitch, preferred wire, second-choice wire
    {0.5f, 0.291f, 0},
    {0.6f, 0.343f, 0.402},
    {0.7f, 0.402f, 0.433},
    {0.75f, 0.433f, 0.461},
    {0.8f, 0.461f, 0.511},
    {1.0f, 0.572f, 0.724},
    {1.25f, 0.724f, 0.794},
    {1.5f, 0.866f, 1.008},
    {1.75f, 1.008f, 1.047},
    {2.0f, 1.157f, 1.302},
    {2.5f, 1.441f, 1.553},
    {3.0f, 1.732f, 1.833},
    {3.5f, 2.02f, 2.071},
    {4.0f, 2.311f, 2.595},
    {4.5f, 2.595f, 2.886},
    {5.0f, 2.886f, 3.106},
    {5.5f, 3.177f, 3.287},
};

std::optional<float> factorFor(float d)
{
    for (const FactorRow& row : kFactors)
        if (d >= row.from && d <= row.to)
            return row.a;
    return std::nullopt;
}

}  // namespace

std::span<const WireRow> wires()
{
    return kWires;
}

common::Outcome<Result> compute(const Input& in)
{
    const double d = in.d;
    const double P = in.p;
    if (!(P > 0))
        return common::Failure{COMMON_TR_NOOP("tarnwick", "螺距必须大于 0。")};
    const auto factor = factorFor(in.d);
    if (!factor)
        return common::Failure{COMMON_TR_NOOP("tarnwick", "公称直径落在两个直径系列之间(11<d<12、22<d<24、45<d<48、90<d<95 或 "
                       "180<d<185),没有对应的直径系数。请输入 d≤11、12≤d≤22、24≤d≤45、"
                       "48≤d≤90、95≤d≤180 或 d≥185 的公称直径。")};
    const double A = *factor;

    // The powers in the digits the tolerance formulas were set up with.
    const double p23 = std::pow(std::exp(std::log(P) / 3), 2);
    const double p04 = std::pow(std::exp(std::log(P) / 5), 2);
    const double p07 = std::pow(std::exp(std::log(P) / 10), 7);
    const double a01 = std::exp(std::log(A) / 10);

    // es in micrometres, as a positive magnitude per class.
    double esMagnitude = 0;
    if (in.external == External::f6)
        esMagnitude = 30 + 11 * P;
    else if (in.external == External::g6)
        esMagnitude = 15 + 11 * P;

    fields::Singles single;
    Result r{};
    r.tipWidth = single(0.16 * P);
    r.nutTipWidth = single(0.125 * P);
    r.depth = single(0.63145 * P);
    r.nutDepth = single(0.63145 * P);

    r.majorDiameter = single(d);
    r.majorUpper = single(-esMagnitude / 1000);
    r.majorLower = single(-((esMagnitude + 180 * p23) - 3.15 / std::sqrt(P)) / 1000);
    r.pitchDiameter = single(d - 0.64952 * P);
    r.pitchUpper = r.majorUpper;
    const double pitchLower = -(esMagnitude / 1000 + 90 * p04 * a01 / 1000);
    r.pitchLower = single(pitchLower);

    const float T = single(118 * p04 * a01 / 1000);
    r.nutPitchDiameter = single(d - 0.64952 * P);
    r.nutMinorDiameter = single(d - 1.0825 * P);
    switch (in.internal) {
    case Internal::H5:
        r.nutPitchUpper = single(0.8 * T);
        r.nutMinorUpper = single(184 * p07 / 1000);
        break;
    case Internal::H6:
        r.nutPitchUpper = T;
        r.nutMinorUpper = single(230 * p07 / 1000);
        break;
    case Internal::H7:
        r.nutPitchUpper = single(T * 1.25);
        r.nutMinorUpper = single(230 * p07 / 1000 * 1.25);
        break;
    }

    float d0 = 0;
    double d0second = 0;
    for (const WireRow& row : kWires)
        if (in.p == row.pitch) {
            d0 = row.preferred;
            d0second = row.second;
        }
    r.preferredWire = d0;
    r.mPreferred = single(d - 1.515 * P + 3 * double(d0));
    r.mPreferredUpper = r.majorUpper;
    r.mPreferredLower = r.pitchLower;
    r.secondWire = d0second;
    r.mSecond = 3 * d0second + (d - 1.515 * P);
    r.mSecondUpper = r.majorUpper;
    r.mSecondLower = pitchLower;

    if (!single.ok() || !std::isfinite(r.mSecond))
        return common::Failure{COMMON_TR_NOOP("tarnwick", "计算结果超出了数值范围,请检查公称直径和螺距。")};
    return r;
}

}  // namespace tarnwick::threads::metric
