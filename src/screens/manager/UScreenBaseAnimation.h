#pragma once

#include "engine/object/Component.h"
#include "screens/manager/UIManager.h"

// The transition of every screen root in this game: it completes within the call that
// starts it.
class UScreenBaseAnimation : public engine::Component,
                             public UIScreenManager::UIManager::UScreenAnimation {
public:
    using UScreen = UIScreenManager::UIManager::UScreen;
    using DataBundle = UIScreenManager::UIManager::DataBundle;
    using Action = UIScreenManager::UIManager::Action;

    void PrepareForInAnimation(UScreen& uScreen, DataBundle* hashtable) override;
    void PrepareForOutAnimation(UScreen& uScreen, DataBundle* hashtable) override;
    void RunScreenInAnimation(UScreen& uScreen, DataBundle* hashtable, Action action) override;
    void RunScreenOutAnimation(UScreen& uScreen, DataBundle* hashtable, Action action) override;
};
