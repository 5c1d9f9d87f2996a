#pragma once

#include <string>

namespace engine {

// What a share sheet is given: the shared text, its subject and the chooser's title.
struct ShareRequest {
    std::string text;
    std::string subject;
    std::string chooserTitle;
};

}  // namespace engine
