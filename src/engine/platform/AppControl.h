#pragma once

namespace engine {

// The application's own lifetime as the system sees it.
class AppControl {
public:
    virtual ~AppControl() = default;
    // Ends the application (after the current frame; quit callbacks still run).
    virtual void Quit() = 0;
};

}  // namespace engine
