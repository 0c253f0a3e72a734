// corvell-cli: the end-plate calculation without its window.
#include <iostream>

#include "common/cli/output.h"
#include "corvell/cli/app.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // Standard output through a buffer that keeps why a write failed (a full disk, a closed pipe).
    common::cli::FdBuffer buffer(1);
    std::ostream out(&buffer);
    // Standard error in whole lines: each at once on a terminal, gathered into a file or a pipe.
    common::cli::LineBuffer messages(2);
    std::ostream err(&messages);
    return corvell::cli::run(argc, argv, std::cin, out, err);
}
