#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"
#include "toolkit/touch/HoldData.h"

// A press-and-hold button: reports the press, then every frame of the hold the pointer's
// position and its movement since the previous frame, then the release. It follows the
// pointer that pressed it, so a second finger elsewhere does not move the hold.
class CustomTouchButton : public engine::Component, public engine::PointerHandler {
public:
    engine::UiEvent<const HoldData&> onTouchDown;
    engine::UiEvent<const HoldData&> onTouchUp;
    engine::UiEvent<const HoldData&> onTouchHold;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void Update() override;
    void OnEnable() override { isHold = false; }
    void OnDisable() override { isHold = false; }
    void OnDestroy() override { isHold = false; }
    void OnApplicationPause(bool) override { isHold = false; }

private:
    bool isHold = false;
    engine::Vector2 m_touchDownData;
    HoldData holdData;
    int pointerId_ = 0;
};
