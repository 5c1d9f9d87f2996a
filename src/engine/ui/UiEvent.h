#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/ErrorBoundary.h"
#include "engine/object/Component.h"

namespace engine {

// A list of listeners raised by a UI element (a button's onClick, a field's onEndEdit).
// Scene bindings are persistent listeners that RemoveAllListeners leaves in place; code
// adds and removes runtime listeners. Invoke calls persistent listeners first, then the
// runtime ones, each in the order added; changes made while it runs apply to the next call.
template <class... Args>
class UiEvent {
public:
    // One listener.
    using Listener = std::function<void(Args...)>;
    // Names one added listener for RemoveListener.
    using ListenerId = std::uint64_t;

    // Adds a runtime listener.
    ListenerId AddListener(Listener listener) { return Add(runtime_, std::move(listener)); }
    // Adds a listener bound by the scene; RemoveAllListeners keeps it.
    ListenerId AddPersistentListener(Listener listener) {
        return Add(persistent_, std::move(listener));
    }
    // Removes one listener (runtime or persistent); unknown ids are ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
        std::erase_if(persistent_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every runtime listener.
    void RemoveAllListeners() { runtime_.clear(); }
    // Number of listeners of both kinds.
    std::size_t listenerCount() const { return runtime_.size() + persistent_.size(); }

    // Calls every listener; one that throws is logged and the others still run.
    void Invoke(Args... args) {
        Raise([] { return std::string("a UI listener"); }, args...);
    }
    // The same, naming the element that raises the event in the error line.
    void InvokeFrom(const Component& source, Args... args) {
        Raise([&] { return source.Describe("UI listener"); }, args...);
    }

private:
    template <class Where>
    void Raise(Where&& where, Args&... args) {
        std::vector<std::shared_ptr<Listener>> calling;
        calling.reserve(listenerCount());
        for (const Entry& e : persistent_) calling.push_back(e.call);
        for (const Entry& e : runtime_) calling.push_back(e.call);
        for (const auto& call : calling)
            if (*call) ErrorBoundary::Run([&] { (*call)(args...); }, where);
    }

    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> call;
    };
    ListenerId Add(std::vector<Entry>& list, Listener listener) {
        list.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
        return lastId_;
    }
    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
