#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// One application event for the analytics: a name, an optional value to sum and text
// parameters.
struct AppEvent {
    std::string name;
    std::optional<double> valueToSum;
    std::map<std::string, std::string> parameters;
};

}  // namespace engine
