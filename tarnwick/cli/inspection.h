#pragma once
// Readings on the command line: what the inspector read over the wires and between the balls,
// given as options or batch columns, and the inspection written beside the calculation's
// results with stable keys. Any reading out of its limits, or refused, makes the exit status 1.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnwick/catalog/inspect.h"
#include "tarnwick/cli/writers.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tarnwick::cli {

// The reading columns of a calculation, in the order Request::readings holds them.
enum Reading : std::size_t { kReading, kReadingSecond, kWireUsed, kWireSecond, kBall, kBallReading, kReadingCount };

// The columns (batch) and options (with "--" and '-' for '_') a calculation takes: `reading`
// wherever there is an M value, `reading_second` on metric, `wire` where the tab has no wire of
// its own to choose (`wire_second` too on metric), `ball` and `ball_reading` with an internal
// thread. "" where not taken.
const char* readingColumn(const catalog::Calculation& calculation, Reading reading);
int readingIndex(const catalog::Calculation& calculation, std::string_view column);

// A reading as typed: a positive number in mm, or what is wrong with it. A wire may also be
// `best` (the best size for the groove) or `nearest` (the tab's listed size nearest the best).
std::string setReading(Request& request, std::size_t reading, const std::string& text);

struct ReadingOptions {
    std::vector<std::string> texts = std::vector<std::string>(kReadingCount);
    std::vector<CLI::Option*> options = std::vector<CLI::Option*>(kReadingCount, nullptr);
    bool given() const;
};
void addReadingOptions(CLI::App& command, const catalog::Calculation& calculation, ReadingOptions& options);
// Puts the options given into the request; throws common::cli::UsageError on a bad value.
void setReadings(Request& request, const ReadingOptions& options);

// The inspection of one request, as the writers write it.
catalog::Inspection inspectRequest(const Request& request);

// The writer with the inspection's columns after the calculation's, when `inspecting`; `out()`
// tells whether any row had a reading out of its limits or refused.
class InspectingWriter : public Writer {
public:
    virtual bool anyOut() const = 0;
};
std::unique_ptr<InspectingWriter> makeInspectingWriter(Format format, const Layout& layout, bool inspecting,
                                                       std::ostream& out);

}  // namespace tarnwick::cli
