#pragma once

#include <filesystem>
#include <optional>

namespace engine::web {

// How the browser's services are set up; filled with designated initialisers.
struct WebPlatformDef {
    // The data folder (kept in IndexedDB): analytics go here.
    std::filesystem::path dataDirectory{};
    // Forces the network answer (--network on|off); nothing asks the browser.
    std::optional<bool> network{};
};

}  // namespace engine::web
