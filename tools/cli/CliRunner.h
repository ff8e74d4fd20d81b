#pragma once
// What letterkiln-cli does once its options are parsed: start as the program does, apply
// the options as a user would in the dialog, and generate.

#include "CliOptions.h"

#include <iosfwd>

enum CliExitStatus : int {
    kExitGenerated = 0,
    kExitGenerationFailed = 1,
    kExitUnusableOptions = 2,
    kExitCharactersClipped = 3,  // with --strict: written, but characters reach beyond their cells
};

// Messages go to err, worded exactly as the dialog shows them. For each sheet written,
// its FONT line goes to out.
int RunCli(const CliOptions& options, std::ostream& out, std::ostream& err);

// Parses args (without the program name) and runs; usage problems give status 2.
int CliMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
