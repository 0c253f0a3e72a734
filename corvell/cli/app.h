#pragma once
// corvell-cli: the end-plate bolt calculation on the command line.
#include <istream>
#include <ostream>

namespace corvell::cli {

// Exit statuses: every row computed, some refused, a usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace corvell::cli
