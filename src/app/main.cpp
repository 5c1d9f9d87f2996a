/*
 * Maps the command line to one outcome: a parse error on stderr with exit code 2, the help text,
 * the version, or a run of the application whose result becomes the exit code.
 */
#include <cstdio>
#include <span>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const auto parsed = app::ParseCommandLine(std::span<const char* const>(argv + 1, argc - 1));
    if (!parsed.ok()) {
        std::fprintf(stderr, "splotchly: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().data(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("splotchly %s\n", SPLOTCHLY_VERSION);
        return 0;
    }
    return app::RunApplication(parsed.options);
}
