#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/desktop/ProcessRunner.h"

namespace testing_support {

// A process runner that starts nothing: it records every argument vector and answers with the
// result scripted for the program (argv[0]); unscripted programs succeed.
class FakeProcessRunner final : public engine::desktop::ProcessRunner {
public:
    // Results by program name.
    std::map<std::string, engine::desktop::ProcessResult> results;
    // Every argument vector, in order, run or spawned.
    std::vector<std::vector<std::string>> commands;

    engine::desktop::ProcessResult Run(const std::vector<std::string>& argv) override {
        commands.push_back(argv);
        return ResultFor(argv);
    }
    long Spawn(const std::vector<std::string>& argv, std::string& error) override {
        commands.push_back(argv);
        const auto result = ResultFor(argv);
        if (!result.started) {
            error = result.error;
            return 0;
        }
        spawned_.push_back(result);
        return static_cast<long>(spawned_.size());
    }
    std::optional<engine::desktop::ProcessResult> Poll(long id) override {
        return spawned_.at(static_cast<std::size_t>(id - 1));
    }

private:
    engine::desktop::ProcessResult ResultFor(const std::vector<std::string>& argv) const {
        const auto it = results.find(argv.empty() ? "" : argv[0]);
        return it != results.end() ? it->second
                                   : engine::desktop::ProcessResult{.started = true, .exitCode = 0};
    }
    std::vector<engine::desktop::ProcessResult> spawned_;
};

}  // namespace testing_support
