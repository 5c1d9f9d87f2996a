// The command line: any arguments (split at NUL bytes) give options in range or one line of
// error, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size && words.size() <= 64; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back().push_back(static_cast<char>(data[i]));
    }
    std::vector<const char*> args;
    for (const std::string& w : words) args.push_back(w.c_str());
    const app::ParseResult r = app::ParseCommandLine(args);
    if (!r.ok()) {
        FUZZ_CHECK(r.error.find('\n') == std::string::npos);
        return 0;
    }
    FUZZ_CHECK(r.options.frames >= 0 && r.options.frames <= 1'000'000'000);
    return 0;
}
