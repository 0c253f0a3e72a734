#include "tarnwick/threads/inspection.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "tarnwick/threads/flank.h"

namespace tarnwick::threads::inspection {
namespace {

using detail::Flank;

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double radians(double degrees) { return degrees * kPi / 180; }

// A solver that gives up returns what it has; the checks after it then refuse the geometry.
using Quiet = boost::math::policies::policy<
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::domain_error<boost::math::policies::ignore_error>>;

bool finite(double v) { return std::isfinite(v); }

// The figures every reading needs: finite, positive, a flank angle that makes a groove.
bool validThread(const Thread& th, double wire)
{
    return finite(th.pitch) && finite(th.lead) && finite(th.flankAngle) && finite(wire) &&
           th.pitch > 0 && th.lead >= 0 && th.flankAngle > 0 && th.flankAngle < 180 && wire > 0;
}

// Seated without helix, the wire touches the flanks (W/2) cos(α/2) from the middle of the
// space; beyond half a pitch it would stand on the crests.
bool fitsBetweenCrests(const Thread& th, double wire)
{
    return wire * std::cos(radians(th.flankAngle / 2)) < th.pitch;
}

struct Root {
    bool found;
    double at;
};

// The E whose dimension(E) equals the reading, starting from the plane formula's E. The
// dimension grows with E almost one for one (the lead angle changes it a little), so a secant
// from there settles in a few steps; where it does not, or leaves the pitch diameters that can
// be measured, a bracket is widened from the points seen and halved down to the last bits.
template <class Dimension>
Root solve(const Dimension& dimension, double start, double reading)
{
    const auto closeEnough = [](double step, double e) {
        return std::abs(step) <= 1e-13 * (1 + std::abs(e));
    };
    // The nearest points seen below and above the reading, for the bracket.
    double lo = kNaN, hi = kNaN;
    const auto seen = [&](double e, double f) {
        if (f < 0 && !(e <= lo))
            lo = e;
        if (f > 0 && !(e >= hi))
            hi = e;
    };
    const auto residual = [&](double e) -> std::optional<double> {
        if (!(e > 0) || !finite(e))
            return std::nullopt;
        const auto m = dimension(e);
        if (!m)
            return std::nullopt;
        const double f = *m - reading;
        seen(e, f);
        return f;
    };

    double e0 = start;
    if (const auto r0 = residual(e0)) {
        double f0 = *r0;
        if (f0 == 0)
            return {true, e0};
        double slope = 1;
        for (int i = 0; i < 20; ++i) {
            const double e1 = e0 - f0 / slope;
            const auto r1 = residual(e1);
            if (!r1)
                break;
            const double f1 = *r1;
            if (f1 == 0 || closeEnough(e1 - e0, e1))
                return {true, e1};
            const double s = (f1 - f0) / (e1 - e0);
            if (!(s > 0.25 && s < 4))
                break;
            slope = s;
            e0 = e1;
            f0 = f1;
        }
    }

    // The bracket. Far enough up every groove is measured almost as without helix.
    const double scale = 1e-3 * (1 + std::abs(start));
    if (std::isnan(lo) && std::isnan(hi)) {
        double d = scale;
        double e = std::max(start, 0.0);
        for (int i = 0; i < 64 && std::isnan(lo) && std::isnan(hi); ++i, d *= 2)
            residual(e + d);
        if (std::isnan(lo) && std::isnan(hi))
            return {false, kNaN};
    }
    if (std::isnan(hi)) {
        double d = scale;
        for (int i = 0; i < 64 && std::isnan(hi); ++i, d *= 2)
            residual(lo + d);
    } else if (std::isnan(lo)) {
        // Downward the measurable pitch diameters may end: halve the step towards the last
        // measurable E whenever it oversteps, double it while it does not.
        double from = hi, d = scale;
        for (int i = 0; i < 128 && std::isnan(lo); ++i) {
            const auto f = residual(from - d);
            if (!f) {
                d /= 2;
            } else {
                from = from - d;
                d *= 2;
            }
        }
    }
    if (std::isnan(lo) || std::isnan(hi))
        return {false, kNaN};

    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi || closeEnough(hi - lo, mid))
            break;
        const auto f = residual(mid);
        if (!f)
            return {false, kNaN};  // a hole among the measurable pitch diameters
        if (*f == 0)
            return {true, mid};
    }
    return {true, lo + (hi - lo) / 2};
}

Solved refused(Refusal why) { return {why, kNaN}; }

}  // namespace

double planePitchDiameterOverWires(const Thread& th, double wire, double reading)
{
    const double half = radians(th.flankAngle / 2);
    return reading + th.pitch / 2 / std::tan(half) - wire * (1 + 1 / std::sin(half));
}

Solved pitchDiameterOverWires(const Thread& th, double wire, double reading)
{
    if (!validThread(th, wire) || !finite(reading) || !(reading > 0))
        return refused(Refusal::BadFigure);
    if (!fitsBetweenCrests(th, wire))
        return refused(Refusal::WireCannotSit);
    const auto dimension = [&](double E) -> std::optional<double> {
        const auto m = lead::overWire({E, th.pitch, th.lead, th.flankAngle, wire});
        if (!m)
            return std::nullopt;
        return m->exact;
    };
    const Root root = solve(dimension, planePitchDiameterOverWires(th, wire, reading), reading);
    if (!root.found)
        return refused(Refusal::OutOfReach);
    return {Refusal::None, root.at};
}

double bestBall(double pitch, double flankAngle)
{
    return pitch / 2 / std::cos(radians(flankAngle / 2));
}

double planeBetweenBalls(const lead::Groove& g)
{
    const double half = radians(g.flankAngle / 2);
    return g.pitchDiameter + g.pitch / 2 / std::tan(half) - g.wire * (1 + 1 / std::sin(half));
}

// The ball's centre at (R, 0, 0) is as far from one flank as from the other: a half turn about
// the x axis, (r, θ, z) -> (r, -θ, -z), leaves the groove as it is and swaps its flanks. So the
// ball touches both where that distance is W/2. Pushed outward from the bore into the narrowing
// space, it stops at the first such R; its innermost point is R - W/2 from the axis. The ball
// on the opposite side sits in the same seat half a turn on, only moved along the axis, which a
// dimension across the axis does not see: the dimension is 2R - W. Without helix the seat is in
// the axial section, R = D2/2 + P/(4t) - W/(2 sin(α/2)), the plane formula. The helix only brings
// the flank nearer to the centre, so the true seat lies further in and the dimension is smaller.
std::optional<BetweenBalls> betweenBalls(const lead::Groove& g)
{
    const double E = g.pitchDiameter, P = g.pitch, L = g.lead, W = g.wire;
    if (!finite(E) || !finite(P) || !finite(L) || !finite(W) || !finite(g.flankAngle))
        return std::nullopt;
    if (!(E > 0) || !(P > 0) || !(W > 0) || L < 0 || !(g.flankAngle > 0) || !(g.flankAngle < 180))
        return std::nullopt;

    const double half = radians(g.flankAngle / 2);
    const double t = std::tan(half);
    // The nut's flank narrows outward: its slope is -tan(α/2).
    const Flank flank{-t, P / 4 + t * E / 2, L / (2 * kPi)};
    const double plane = planeBetweenBalls(g);
    const double W2 = W / 2;
    // The balls may not reach the axis: their innermost points stay apart.
    const double innermost = W2 * (1 + 1e-12);

    const double planeR = (plane + W) / 2;
    if (!finite(planeR) || !(planeR > innermost))
        return std::nullopt;
    const auto gap = [&](double R) { return flank.contact(R).distance - W2; };

    double R = planeR;
    if (const double atPlane = gap(planeR); atPlane < 0) {
        double step = W2;
        double inner = std::max(planeR - step, innermost);
        double atInner = gap(inner);
        for (int i = 0; i < 60 && atInner < 0 && inner > innermost; ++i) {
            step *= 2;
            inner = std::max(planeR - step, innermost);
            atInner = gap(inner);
        }
        if (!(atInner >= 0))
            return std::nullopt;
        if (atInner == 0) {
            R = inner;
        } else {
            std::uintmax_t iterations = 100;
            const auto [in, out] = boost::math::tools::toms748_solve(
                gap, inner, planeR, atInner, atPlane, boost::math::tools::eps_tolerance<double>(),
                iterations, Quiet());
            R = (in + out) / 2;
        }
    }

    // The ball must touch a flank of this groove between the sharp root and the sharp crest,
    // and not at the end of the search along the flank.
    const Flank::Contact touch = flank.contact(R);
    const double halfSpace = flank.halfSpace(touch.r);
    if (!finite(R) || !(R > innermost) || !(touch.r > 0) || !(halfSpace > 0) ||
        !(halfSpace < P / 2) || !(std::abs(touch.theta) < kPi / 2 * 0.99))
        return std::nullopt;
    if (!(std::abs(touch.distance - W2) <= 1e-9 * W))
        return std::nullopt;

    return BetweenBalls{std::atan(L / (kPi * E)) * 180 / kPi, 2 * R - W, plane};
}

double planePitchDiameterBetweenBalls(const Thread& th, double ball, double reading)
{
    const double half = radians(th.flankAngle / 2);
    return reading - th.pitch / 2 / std::tan(half) + ball * (1 + 1 / std::sin(half));
}

Solved pitchDiameterBetweenBalls(const Thread& th, double ball, double reading)
{
    if (!validThread(th, ball) || !finite(reading) || !(reading > 0))
        return refused(Refusal::BadFigure);
    if (!fitsBetweenCrests(th, ball))
        return refused(Refusal::WireCannotSit);
    const auto dimension = [&](double E) -> std::optional<double> {
        const auto m = betweenBalls({E, th.pitch, th.lead, th.flankAngle, ball});
        if (!m)
            return std::nullopt;
        return m->exact;
    };
    const Root root =
        solve(dimension, planePitchDiameterBetweenBalls(th, ball, reading), reading);
    if (!root.found)
        return refused(Refusal::OutOfReach);
    return {Refusal::None, root.at};
}

std::optional<Judgement> judge(double value, double min, double max)
{
    if (std::isnan(value) || std::isnan(min) || std::isnan(max) || min > max)
        return std::nullopt;
    if (value > max)
        return Judgement{Verdict::Over, value - max};
    if (value < min)
        return Judgement{Verdict::Under, min - value};
    return Judgement{Verdict::Within, 0};
}

}  // namespace tarnwick::threads::inspection
