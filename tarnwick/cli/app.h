#pragma once
// tarnwick-cli: the thread calculations and the glossary look-up on the command line.
#include <istream>
#include <ostream>

namespace tarnwick::cli {

// Exit statuses: every row computed, some refused, a usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Runs one command line; data goes to `out`, messages to `err`, a batch "-" reads `in`.
int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tarnwick::cli
