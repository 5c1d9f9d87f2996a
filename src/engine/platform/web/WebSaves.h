#pragma once

namespace engine::web {

// The page's data folder lives in memory and is copied to IndexedDB, all of it in one
// transaction, so a tab closed in the middle of a copy keeps the previous one whole.
class WebSaves {
public:
    // Asks for a copy after this frame (several saves in a frame make one copy).
    static void RequestCopy();
    // Starts the copy asked for, if any; one runs at a time, and a request during one makes
    // another after it.
    static void CopyIfRequested();
};

}  // namespace engine::web
