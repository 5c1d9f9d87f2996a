/*
 * Drives a screen's in or out transition through the screen's own methods, with null for every
 * argument, and keeps no state between the two calls.
 */
#include "screens/manager/UIManagerExtension.h"

#include "screens/manager/BaseScreen.h"

namespace UIScreenManager {

void UIManagerExtension::Display(BaseScreen* baseScreen) {
    if (baseScreen == nullptr) return;
    baseScreen->PrepareForInAnimation(nullptr);
    baseScreen->RunScreenInAnimation(nullptr, nullptr);
}

void UIManagerExtension::Hide(BaseScreen* baseScreen) {
    if (baseScreen == nullptr) return;
    baseScreen->PrepareForOutAnimation(nullptr);
    baseScreen->RunScreenOutAnimation(nullptr, nullptr);
}

}  // namespace UIScreenManager
