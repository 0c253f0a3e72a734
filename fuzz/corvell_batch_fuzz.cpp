// corvell-cli's batch on any bytes: its own reader, the cells, the calculation and the CSV
// writer; a batch ends in 0, 1 or 2 and never in anything else.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "corvell/cli/app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* argv[] = {"corvell-cli", "--batch", "-", "--format", "csv"};
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    const int status = corvell::cli::run(5, argv, in, out, err);
    if (status < 0 || status > 2)
        std::abort();
    return 0;
}
