#pragma once

#include <istream>

#include "tests/pilot/driver/Driver.h"

namespace pilot {

/// Runs commands, one a line, and prints their answers. Blank lines and lines that start with # are skipped.
/// Throws a Failure that names the line of the first command that cannot be done.
void RunScript(std::istream& script, Driver& driver);

}  // namespace pilot
