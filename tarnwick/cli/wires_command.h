#pragma once
// `tarnwick-cli wires`: each tab's wire set, from the catalogue's and the calculators' own tables:
// the metric tab's preferred and second-choice wire by pitch, the worm's wire by module, and the
// lists the other thread tabs offer.
#include <ostream>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace tarnwick::cli {

struct WiresCommand {
    CLI::App* app = nullptr;
    std::string command;  // one thread command's set; all of them when empty
    std::string format = "table";
    std::string lang;
    std::string output;
};
void addWiresCommand(CLI::App& app, WiresCommand& command);
// Throws common::cli::UsageError for a command that is none of the thread commands.
int runWires(const WiresCommand& command, std::ostream& out);

}  // namespace tarnwick::cli
