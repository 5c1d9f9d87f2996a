#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Where an error thrown by game code stops: every place the engine calls into a component
// or a callback (lifecycle steps, timed calls, routines, tween and UI callbacks, physics
// events) runs it through here. The error is logged with where it came from and the frame
// goes on; nothing else is disabled. A try block costs nothing until something throws, so
// the frame loop pays nothing for it.
class ErrorBoundary {
public:
    // Runs `call`; if it throws, logs the error as coming from `where()` (called only then)
    // and returns false.
    template <class Call, class Where>
    static bool Run(Call&& call, Where&& where) noexcept {
        try {
            std::forward<Call>(call)();
            return true;
        } catch (...) {
            ReportCurrent(where);
            return false;
        }
    }

    // Logs the exception being handled ("Error in <where>: <what>"); call it only inside
    // a catch handler.
    static void Report(std::string_view where) noexcept;

private:
    template <class Where>
    static void ReportCurrent(Where& where) noexcept {
        try {
            const std::string text = where();
            Report(text);
        } catch (...) {
            Report("a callback");  // describing the place failed too (out of memory)
        }
    }
};

}  // namespace engine
