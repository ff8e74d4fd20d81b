#pragma once
// Helpers shared by the letterkiln-cli tests: the shipped palette, and a run of the
// command line's main in this process with what it printed.

#include "CliRunner.h"

#include <sstream>
#include <string>
#include <vector>

namespace clitest {

inline const std::string kPalette = std::string(LK_SOURCE_DIR) + "/res/palettes/letterkiln.raw";

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun RunCliWith(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = CliMain(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace clitest
