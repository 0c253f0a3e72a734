#pragma once
// The wire sizes each tab offers: the lists a wire is chosen from (trapezoidal, unified, ACME,
// inch 55°) and the tables the metric and worm calculators look theirs up in; and the wire a
// reading over wires may name instead of a size, the best or the nearest listed.
#include <optional>
#include <span>
#include <vector>

#include "tarnwick/catalog/catalog.h"

namespace tarnwick::catalog {

// The items of the wire lists, mm, as the lists show them: the trapezoidal, unified and inch 55°
// tabs share the first, the ACME tab has its own (no four smallest sizes, 4.733 for 4.773).
inline constexpr const char* kStandardWires[] = {
    "0.511", "0.572", "0.724", "0.796", "0.866", "1.008", "1.047", "1.157",
    "1.302", "1.441", "1.553", "1.591", "1.732", "1.833", "2.020", "2.071",
    "2.217", "2.311", "2.595", "2.886", "3.106", "3.177", "3.287", "3.310",
    "3.468", "3.580", "3.666", "4.091", "4.141", "4.211", "4.400", "4.773",
};
inline constexpr const char* kAcmeWires[] = {
    "0.866", "1.008", "1.047", "1.157", "1.302", "1.441", "1.553", "1.591", "1.732", "1.833",
    "2.020", "2.071", "2.217", "2.311", "2.595", "2.886", "3.106", "3.177", "3.287", "3.310",
    "3.468", "3.580", "3.666", "4.091", "4.141", "4.211", "4.400", "4.733",
};

// The list a calculation's wire is chosen from; empty where it has none.
std::span<const char* const> wireList(const Calculation& calculation);

// One row of a tab's wire set, mm: the metric tab's preferred and second-choice wire for a pitch,
// the worm's wire for a module, or one item of a list (`wire` alone). 0 where the row has none
// (the pitch 0.5 has no second-choice wire).
struct WireSetRow {
    double pitch = 0;
    double module = 0;
    double preferred = 0;
    double second = 0;
    double wire = 0;
};
// Each size as the decimal the table was written with (0.402, not the Single 0.40200001).
std::vector<WireSetRow> wireSet(const Calculation& calculation);

// Every size a tab offers for its M values, mm, ascending, each once: its list, or the metric
// tab's preferred and second-choice wires over all pitches, or the worm's over all modules.
std::vector<double> wireSizes(const Calculation& calculation);

// The best wire for an M value's groove: it touches the flanks at the pitch diameter,
// (P/2) / cos(α/2) (threads::inspection::bestBall).
double bestWire(const Gauge& gauge);

// The size of wireSizes nearest the best wire, the smaller of two as near; nothing where the
// tab offers none.
std::optional<double> nearestWire(const Calculation& calculation, const Gauge& gauge);

}  // namespace tarnwick::catalog
