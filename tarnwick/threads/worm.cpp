#include "tarnwick/threads/worm.h"

#include <cmath>

#include "common/tr.h"
#include "tarnwick/fields/singles.h"

namespace tarnwick::threads::worm {
namespace {

// π and one degree in radians with the digits the worm formulas were set up with.
constexpr double kPi = 3.1415;
constexpr double kDegree = 0.01745;
// Tangent of the 20° axial tooth angle, to four places.
constexpr double kTan20 = 0.3639;

constexpr WireRow kWires[] = {
    // module, wire size
    {0.3f, 0.511f},
    {0.4f, 0.724f},
    {0.5f, 0.866f},
    {0.6f, 1.008f},
    {0.7f, 1.441f},
    {0.8f, 1.441f},
    {1.0f, 1.732f},
    {1.25f, 2.311f},
    {1.5f, 2.595f},
    {2.0f, 3.468f},
    {2.5f, 4.211f},
    {3.0f, 5.176f},
};

float wireFor(float m)
{
    for (const WireRow& row : kWires)
        if (m == row.module)
            return row.wire;
    return 0;  // no standard wire: the M value is taken over a wire of 0
}

}  // namespace

std::span<const WireRow> wires()
{
    return kWires;
}

common::Outcome<Result> compute(const Input& in)
{
    // The diameter factor divides by the module, the lead divides by the reference diameter.
    if (in.m == 0)
        return common::Failure{COMMON_TR_NOOP("tarnwick", "模数为 0(空白或不是数字时按 0 计),无法计算。请输入不为 0 的模数。")};
    if (in.d1 == 0)
        return common::Failure{COMMON_TR_NOOP("tarnwick", "分度圆直径为 0(空白或不是数字时按 0 计),无法计算。"
                       "请输入不为 0 的分度圆直径。")};

    const double d1 = in.d1;
    const double m = in.m;
    const double z1 = in.z1;

    Result r{};
    r.wire = wireFor(in.m);
    fields::Singles factor;
    r.diameterFactor = factor(d1 / m);
    if (!factor.ok())
        return common::Failure{COMMON_TR_NOOP("tarnwick", "特性系数(分度圆直径 ÷ 模数)超出了数值范围。请输入较大的模数或较小的"
                       "分度圆直径,使两者之比的绝对值小于 3.4E+38。")};

    const double x = z1 * m / d1;  // tangent of the lead angle
    const double cosLead = std::cos(std::atan(x));
    const double alphaN = std::atan(kTan20 * cosLead);  // normal profile angle, radians

    // The normal pitch takes the cosine of x itself, read as an angle, not of the lead angle.
    fields::Singles single;
    r.normalPitch = single(kPi * m * std::cos(x));
    r.normalAngle = alphaN / kDegree;
    r.m = single(d1 + r.wire * (1 + 1 / std::sin(alphaN)) -
                     (kPi * m * std::cos(x) / 2) * (1 / (kTan20 * std::cos(x))));

    r.tipDiameter = single(d1 + 2 * m);
    r.axialPitch = single(kPi * m);
    r.rootDiameter = d1 - 2.4 * m;
    r.tipLand = 0.843 * m;

    if (!single.ok() || !std::isfinite(r.normalAngle) || !std::isfinite(r.rootDiameter) ||
        !std::isfinite(r.tipLand))
        return common::Failure{COMMON_TR_NOOP("tarnwick", "计算结果超出了数值范围。请输入绝对值较小的分度圆直径和模数,"
                       "使顶圆直径、齿距和M值的绝对值小于 3.4E+38。")};
    return r;
}

}  // namespace tarnwick::threads::worm
