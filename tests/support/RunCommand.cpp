/*
 * Runs the command through popen and collects its standard output in pieces until end of file;
 * closing the pipe waits for the command.
 */
#include "support/RunCommand.h"

#include <array>
#include <cstdio>
#include <memory>

namespace test {

std::string RunCommand(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // A pipe that cannot be opened gives an empty string, the same result as a command that prints
    // nothing.
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) out += buffer.data();
    return out;
}

}  // namespace test
