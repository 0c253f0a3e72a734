#include "tarnwick/catalog/wires.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "tarnwick/threads/inspection.h"
#include "tarnwick/threads/metric.h"
#include "tarnwick/threads/worm.h"

namespace tarnwick::catalog {
namespace {

// A decimal text, whatever the locale says of the point.
double decimal(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A size the table holds as a Single, as the decimal it was written with: 0.402f is the wire
// 0.402, the same as the second-choice 0.402 held as a double.
double decimal(float size)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, size).ptr;
    return decimal(std::string_view(text, std::size_t(end - text)));
}

}  // namespace

std::span<const char* const> wireList(const Calculation& calculation)
{
    if (&calculation == &kAcme)
        return kAcmeWires;
    if (&calculation == &kTrapezoidal || &calculation == &kUnified || &calculation == &kInch55)
        return kStandardWires;
    return {};
}

std::vector<WireSetRow> wireSet(const Calculation& calculation)
{
    std::vector<WireSetRow> rows;
    for (const char* item : wireList(calculation))
        rows.push_back({.wire = decimal(std::string_view(item))});
    if (&calculation == &kMetric)
        for (const threads::metric::WireRow& row : threads::metric::wires())
            rows.push_back({.pitch = decimal(row.pitch), .preferred = decimal(row.preferred), .second = row.second});
    if (&calculation == &kWorm)
        for (const threads::worm::WireRow& row : threads::worm::wires())
            rows.push_back({.module = decimal(row.module), .wire = decimal(row.wire)});
    return rows;
}

std::vector<double> wireSizes(const Calculation& calculation)
{
    std::vector<double> sizes;
    for (const WireSetRow& row : wireSet(calculation))
        sizes.insert(sizes.end(), {row.preferred, row.second, row.wire});
    std::erase(sizes, 0.0);  // what a row has not
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

double bestWire(const Gauge& gauge)
{
    return threads::inspection::bestBall(gauge.groove.pitch, gauge.groove.flankAngle);
}

std::optional<double> nearestWire(const Calculation& calculation, const Gauge& gauge)
{
    const std::vector<double> sizes = wireSizes(calculation);
    if (sizes.empty())
        return std::nullopt;
    const double best = bestWire(gauge);
    return *std::min_element(sizes.begin(), sizes.end(), [&](double a, double b) {
        return std::abs(a - best) < std::abs(b - best);
    });
}

}  // namespace tarnwick::catalog
