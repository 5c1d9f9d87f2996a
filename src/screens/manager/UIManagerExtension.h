#pragma once

namespace UIScreenManager {

class BaseScreen;

// Showing and hiding one screen: prepare, then run, with no data bundle. A null screen
// (a lookup that failed, already reported) does nothing.
class UIManagerExtension {
public:
    static void Display(BaseScreen* baseScreen);
    static void Hide(BaseScreen* baseScreen);

    UIManagerExtension() = delete;
};

}  // namespace UIScreenManager
