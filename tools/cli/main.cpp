// letterkiln-cli: the batch front end. It parses its options and hands them to the core.
#include "CheckedOutput.h"
#include "CliRunner.h"

#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    CheckedOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    const int status = CliMain(args, out, std::cerr);
    // The FONT lines are the run's result: a script that cannot have them must not be
    // told that the run succeeded.
    if (const Status closed = standardOutput.Close(); !closed) {
        std::cerr << "letterkiln-cli: cannot write to standard output: " << closed.Error().reason << '\n';
        return kExitGenerationFailed;
    }
    return status;
}
