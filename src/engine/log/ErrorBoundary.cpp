#include "engine/log/ErrorBoundary.h"

#include <exception>

#include "engine/log/Debug.h"

namespace engine {

void ErrorBoundary::Report(std::string_view where) noexcept {
    try {
        std::string text = "Error in ";
        text += where;
        text += ": ";
        try {
            throw;
        } catch (const std::exception& e) {
            text += e.what();
        } catch (...) {
            text += "an exception of unknown type";
        }
        Debug::LogError(text);
    } catch (...) {
        // Nothing is left to report with; the frame goes on regardless.
    }
}

}  // namespace engine
