#pragma once

#include <functional>
#include <string>

// How the store links show a message without depending on the screens: the scene binds it
// to the popup screen's DisplayPopup(title, content, isSingleButton).
using PopupDisplay =
    std::function<void(const std::string& title, const std::string& content, bool isSingleButton)>;
