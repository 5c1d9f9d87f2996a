#pragma once

#include <string>

namespace test {

// Runs a shell command and returns what it wrote to standard output.
std::string RunCommand(const std::string& command);

}  // namespace test
