#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the program with parsed options; returns the process exit code.
int RunApplication(const Options& options);

}  // namespace app
