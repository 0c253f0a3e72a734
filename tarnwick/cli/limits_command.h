#pragma once
// `tarnwick-cli limits`: the limits of size GB/T 197 tabulates for a metric thread named by its
// designation (M12x1.75-6H/6g, M12-6g, M16-6H), one thread or a batch with a `thread` column;
// and `tarnwick-cli series`: the standard sizes of one series with their pitches.
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/cli/format.h"
#include "common/outcome.h"
#include "tarnwick/standards/limits.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tarnwick::cli {

// A metric thread's table limits: its designation the standards' way and the limits, in the
// order of standards::entries().
struct ThreadLimits {
    std::string designation;
    std::vector<standards::LimitEntry> limits;
};
common::Outcome<ThreadLimits> threadLimits(std::string_view thread);

// The label of a limit's key: "外螺纹大径 d 最大" / "Major dia. d max.".
std::string limitLabel(std::string_view key, common::Language language);

struct LimitsCommand {
    CLI::App* app = nullptr;
    std::string thread;
    std::string format = "table";
    std::string lang;
    std::string batch;
    CLI::Option* batchOption = nullptr;
};
void addLimitsCommand(CLI::App& app, LimitsCommand& command);
int runLimits(const LimitsCommand& command, std::istream& in, std::ostream& out, std::ostream& err);

struct SeriesCommand {
    CLI::App* app = nullptr;
    std::string series;
    std::string format = "table";
    std::string lang;
};
void addSeriesCommand(CLI::App& app, SeriesCommand& command);
int runSeries(const SeriesCommand& command, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
