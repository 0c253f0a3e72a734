#pragma once
// The flank of a helical groove and the point of it nearest to a ball's centre: the seat of a
// wire in the screw's groove and of a ball in the nut's.
#include <boost/math/tools/minima.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

namespace tarnwick::threads::detail {

// One flank of a helical groove in cylindrical coordinates (r, θ, z): in the axial section
// θ = 0 the space is symmetric about z = 0 and half of it is h(r) = a + t r wide, P/4 at the
// pitch radius; every section further round is the same, moved on by k θ. The slope t is
// tan(α/2) for the screw's groove, which widens outward (a = P/4 - t E/2), and -tan(α/2) for
// the nut's, which narrows outward to its root (a = P/4 + tan(α/2) D2/2).
struct Flank {
    double t;  // dh/dr: tan(α/2) for the screw, -tan(α/2) for the nut
    double a;  // h at r = 0
    double k;  // L / 2π, axial advance per radian

    double halfSpace(double r) const { return a + t * r; }

    // For a point (R, 0, 0) and one section θ of the flank: the flank point nearest to it
    // (the distance is quadratic in r) and the squared distance.
    struct Nearest {
        double r, distanceSquared;
    };
    Nearest nearestAt(double R, double theta) const
    {
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        const double r = (R * c - t * (a + k * theta)) / (1 + t * t);
        const double dx = r * c - R;
        const double dy = r * s;
        const double dz = halfSpace(r) + k * theta;
        return {r, dx * dx + dy * dy + dz * dz};
    }

    // The flank point nearest to the ball's centre at (R, 0, 0), along the flank. The wire
    // touches the flank within a quarter turn of its own axial section, far nearer than that.
    struct Contact {
        double theta, r, distance;
    };
    Contact contact(double R) const
    {
        if (const auto theta = newtonContact(R)) {
            const Nearest n = nearestAt(R, *theta);
            return {*theta, n.r, std::sqrt(n.distanceSquared)};
        }
        constexpr double kRange = std::numbers::pi / 2;
        std::uintmax_t iterations = 200;
        const auto [theta, distanceSquared] = boost::math::tools::brent_find_minima(
            [&](double th) { return nearestAt(R, th).distanceSquared; }, -kRange, kRange,
            std::numeric_limits<double>::digits / 2, iterations);
        return {theta, nearestAt(R, theta).r, std::sqrt(distanceSquared)};
    }

    // The same nearest section found fast: Newton's method on the derivative of the squared
    // distance, which with the nearest r of each section (envelope) is
    // g(θ) = R r sin θ + k (h(r) + k θ), from θ = 0. Nothing unless it settles on a minimum
    // well inside the quarter turn, and the search above then takes over.
    std::optional<double> newtonContact(double R) const
    {
        const double drdTheta0 = 1 / (1 + t * t);
        double theta = 0;
        for (int i = 0; i < 30; ++i) {
            const double c = std::cos(theta);
            const double s = std::sin(theta);
            const double r = (R * c - t * (a + k * theta)) * drdTheta0;
            const double dr = (-R * s - t * k) * drdTheta0;
            const double g = R * r * s + k * (halfSpace(r) + k * theta);
            const double slope = R * (dr * s + r * c) + k * (t * dr + k);
            if (!(slope > 0))
                return std::nullopt;
            const double step = g / slope;
            theta -= step;
            if (!(std::abs(theta) < std::numbers::pi / 4))
                return std::nullopt;
            if (std::abs(step) <= 1e-12 * (1 + std::abs(theta)))  // quadratic: the next is far below
                return theta;
        }
        return std::nullopt;
    }
};

}  // namespace tarnwick::threads::detail
