#include "tarnwick/threads/lead_angle.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

#include "tarnwick/threads/flank.h"

namespace tarnwick::threads::lead {
namespace {

using detail::Flank;

constexpr double kPi = std::numbers::pi;
constexpr double kMm = 25.4;

// A solver that gives up returns what it has; the checks below then refuse the geometry.
using Quiet = boost::math::policies::policy<
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::domain_error<boost::math::policies::ignore_error>>;

}  // namespace

double planeM(const Groove& g)
{
    const double half = g.flankAngle / 2 * kPi / 180;
    return g.pitchDiameter - g.pitch / 2 / std::tan(half) + g.wire * (1 + 1 / std::sin(half));
}

namespace {

// The seat, solved: overWire without its memory.
std::optional<Measurement> solveOverWire(const Groove& g)
{
    const double E = g.pitchDiameter, P = g.pitch, L = g.lead, W = g.wire;
    if (!std::isfinite(E) || !std::isfinite(P) || !std::isfinite(L) || !std::isfinite(W) ||
        !std::isfinite(g.flankAngle))
        return std::nullopt;
    if (!(E > 0) || !(P > 0) || !(W > 0) || L < 0 || !(g.flankAngle > 0) || !(g.flankAngle < 180))
        return std::nullopt;

    const double half = g.flankAngle / 2 * kPi / 180;
    const Flank flank{std::tan(half), P / 4 - std::tan(half) * E / 2, L / (2 * kPi)};
    const double plane = planeM(g);
    const double W2 = W / 2;

    // The plane seat: the centre at W/2 from the flank in the axial section. The helix only
    // brings the flank nearer to the centre, so the true seat lies further out.
    const double planeR = (plane - W) / 2;
    if (!(planeR > 0) || !std::isfinite(planeR))
        return std::nullopt;
    const auto gap = [&](double R) { return flank.contact(R).distance - W2; };

    double R = planeR;
    if (const double atPlane = gap(planeR); atPlane < 0) {
        double outer = planeR + W2;
        double step = W2;
        double atOuter = gap(outer);
        for (int i = 0; i < 60 && atOuter < 0; ++i) {
            step *= 2;
            outer += step;
            atOuter = gap(outer);
        }
        if (!(atOuter >= 0))
            return std::nullopt;
        if (atOuter == 0) {
            R = outer;
        } else {
            std::uintmax_t iterations = 100;
            const auto [inner, outerEnd] = boost::math::tools::toms748_solve(
                gap, planeR, outer, atPlane, atOuter, boost::math::tools::eps_tolerance<double>(),
                iterations, Quiet());
            R = (inner + outerEnd) / 2;
        }
    }

    // The wire must touch a flank of this groove, between the sharp root and the sharp crest,
    // on the screw's side of the axis, and not at the end of the search along the flank.
    const Flank::Contact touch = flank.contact(R);
    const double halfSpace = flank.halfSpace(touch.r);
    if (!std::isfinite(R) || !(touch.r > 0) || !(halfSpace > 0) || !(halfSpace < P / 2) ||
        !(std::abs(touch.theta) < kPi / 2 * 0.99))
        return std::nullopt;
    if (!(std::abs(touch.distance - W2) <= 1e-9 * W))
        return std::nullopt;

    return Measurement{std::atan(L / (kPi * E)) * 180 / kPi, 2 * R + W, plane};
}

// A batch measures the same groove over the same wire row after row (a drawing list names one
// thread many times). Each thread keeps the seats it solved last, by the exact bits of the
// groove's figures, so a repeat is a look-up that gives the same result to the last bit.
class Seats {
public:
    const std::optional<Measurement>* find(const Groove& g) const
    {
        const Slot& slot = m_slots[indexOf(g)];
        return slot.used && slot.key == keyOf(g) ? &slot.measurement : nullptr;
    }
    void keep(const Groove& g, const std::optional<Measurement>& measurement)
    {
        m_slots[indexOf(g)] = {true, keyOf(g), measurement};
    }

private:
    using Key = std::array<std::uint64_t, 5>;
    static Key keyOf(const Groove& g)
    {
        return {std::bit_cast<std::uint64_t>(g.pitchDiameter), std::bit_cast<std::uint64_t>(g.pitch),
                std::bit_cast<std::uint64_t>(g.lead), std::bit_cast<std::uint64_t>(g.flankAngle),
                std::bit_cast<std::uint64_t>(g.wire)};
    }
    static std::size_t indexOf(const Groove& g)
    {
        std::uint64_t h = 0;
        for (const std::uint64_t bits : keyOf(g))
            h = (h ^ bits) * 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(h >> (64 - kBits));
    }
    static constexpr int kBits = 10;
    struct Slot {
        bool used = false;
        Key key{};
        std::optional<Measurement> measurement;
    };
    std::array<Slot, std::size_t{1} << kBits> m_slots{};
};

}  // namespace

std::optional<Measurement> overWire(const Groove& g)
{
    // Made when a thread solves its first seat: the window's other threads keep no table.
    thread_local std::unique_ptr<Seats> seats;
    if (!seats)
        seats = std::make_unique<Seats>();
    if (const auto* kept = seats->find(g))
        return *kept;
    const auto measurement = solveOverWire(g);
    seats->keep(g, measurement);
    return measurement;
}

namespace {

Correction correct(MValue of, double shownM, const Groove& groove)
{
    // No wire, nothing measured; no starts (a lead of 0 or less), no helix to measure.
    if (!(groove.wire > 0) || !(groove.lead > 0))
        return {of, std::nullopt};
    const auto m = overWire(groove);
    if (!m)
        return {of, std::nullopt};
    const double delta = m->correction();
    return {of, Figures{m->leadAngle, delta, shownM + delta}};
}

// A groove of the tab's pitch and flank angle with `starts` starts: lead L = P × starts.
Groove helical(double E, double P, double starts, double angle, double wire)
{
    return {E, P, P * starts, angle, wire};
}

Groove singleStart(double E, double P, double angle, double wire)
{
    return helical(E, P, 1, angle, wire);
}

}  // namespace

// Trapezoidal 30°: the M value over the chosen wire at the basic pitch diameter d2; a
// multi-start screw (Tr40×14(P7)) has the lead of its starts.
std::vector<Seat> grooves(const trapezoidal::Input& in, const trapezoidal::Result& r)
{
    return {{MValue::OverWire, helical(r.pitchDiameter, in.p, in.starts, 30, in.wire)}};
}

// Metric 60°: both table wires of the pitch; a pitch with no second-choice wire has none. A
// multi-start thread (M16×Ph3P1.5) has the lead of its starts.
std::vector<Seat> grooves(const metric::Input& in, const metric::Result& r)
{
    return {{MValue::OverPreferredWire, helical(r.pitchDiameter, in.p, in.starts, 60, r.preferredWire)},
            {MValue::OverSecondWire, helical(r.pitchDiameter, in.p, in.starts, 60, r.secondWire)}};
}

// Unified 60°, in millimetres: the basic pitch diameter is the nut's least.
std::vector<Seat> grooves(const unified::Input& in, const unified::Result& r)
{
    return {{MValue::OverWire, singleStart(r.nutPitchDiameterMin, kMm / double(in.tpi), 60, in.wire)}};
}

// ACME 29°, in millimetres: the basic pitch diameter is the nut's least.
std::vector<Seat> grooves(const acme::Input& in, const acme::Result& r)
{
    return {{MValue::OverWire, singleStart(r.nutPitchDiameterMin, kMm / double(in.tpi), 29, in.wire)}};
}

// Inch 55°, in millimetres.
std::vector<Seat> grooves(const inch55::Input& in, const inch55::Result& r)
{
    return {{MValue::OverWire, singleStart(r.pitchDiameter, kMm / double(in.tpi), 55, in.wire)}};
}

// Worm: 20° each side in the axial section, axial pitch π m, lead z1 pitches, at the
// reference diameter; the three-wire size of its module table.
std::vector<Seat> grooves(const worm::Input& in, const worm::Result& r)
{
    return {{MValue::OverWire, helical(double(in.d1), kPi * double(in.m), in.z1, 40, r.wire)}};
}

namespace {

// The shown M values in the order of grooves().
template <class Input, class Result>
std::vector<Correction> correctAll(const Input& in, const Result& r, std::initializer_list<double> shownM)
{
    std::vector<Correction> out;
    auto m = shownM.begin();
    for (const Seat& seat : grooves(in, r))
        out.push_back(correct(seat.of, *m++, seat.groove));
    return out;
}

}  // namespace

std::vector<Correction> corrections(const trapezoidal::Input& in, const trapezoidal::Result& r)
{
    return correctAll(in, r, {r.m});
}

std::vector<Correction> corrections(const metric::Input& in, const metric::Result& r)
{
    return correctAll(in, r, {r.mPreferred, r.mSecond});
}

std::vector<Correction> corrections(const unified::Input& in, const unified::Result& r)
{
    return correctAll(in, r, {r.m});
}

std::vector<Correction> corrections(const acme::Input& in, const acme::Result& r)
{
    return correctAll(in, r, {r.m});
}

std::vector<Correction> corrections(const inch55::Input& in, const inch55::Result& r)
{
    return correctAll(in, r, {r.m});
}

std::vector<Correction> corrections(const worm::Input& in, const worm::Result& r)
{
    return correctAll(in, r, {r.m});
}

}  // namespace tarnwick::threads::lead
