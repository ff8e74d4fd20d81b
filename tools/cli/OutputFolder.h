#pragma once
// The folder --out-dir names, made as `mkdir -p` makes it.

#include "base/Result.h"

#include <optional>
#include <string>

// Why dir cannot hold the sheets: a name of it cannot be made on this system, or a part
// of it (dir itself or a folder above it) exists and is not a directory, nor a link to
// one. Nullopt when every part that exists is one.
std::optional<Refusal> CheckOutputFolder(const std::string& dir);

// Makes dir and every missing directory above it; one that exists already is kept. The
// failure names the directory that could not be made in its reason.
Status MakeOutputFolder(const std::string& dir);
