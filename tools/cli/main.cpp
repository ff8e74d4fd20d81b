// letterkiln-cli: the batch front end. It parses its options and hands them to the core.
#include "CliRunner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return CliMain(args, std::cout, std::cerr);
}
