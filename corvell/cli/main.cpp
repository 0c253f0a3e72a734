// corvell-cli: the end-plate calculation without its window.
#include <iostream>

#include "corvell/cli/app.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return corvell::cli::run(argc, argv, std::cin, std::cout, std::cerr);
}
