#pragma once

#include <optional>

#include "core/data/WallClock.h"
#include "engine/object/Ref.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class IdleHub;
class TimeTravelStoreUI;

// The time-travel shop: three offers paid with gems and a free use that comes back 23.5 hours
// after it was taken. A travel grants at once the cells the current earning makes over the
// offer's span; the shop closes and its result view shows them.
//
// Made from the hub's template by `Open` and destroyed 2.5 s after it closes. What a travel
// costs and what it yields are granted and saved in one step, so quitting before the result is
// confirmed loses nothing; once a travel has started the shop takes no further offer, so a
// double tap buys once.
class TimeTravelView : public UIScreenManager::BaseScreen {
public:
    // --- Filled by the scene ----------------------------------------------------------------
    engine::Ref<TimeTravelStoreUI> timeTravelStoreUI;
    engine::Ref<engine::Button> closedButtonView;
    engine::Ref<engine::Button> freeButtonView;
    engine::Ref<engine::Text> freeButtonpriceText;
    // Set by Open.
    engine::Ref<IdleHub> gameManager;

    // --- State ------------------------------------------------------------------------------
    bool isAvailable = false;
    UtcDateTime lastTime{};
    UtcDateTime currentTime{};

    // Opens the shop (the idle screen's time-travel button): makes it from the hub's template
    // under the hub's parent and prepares it. A shop already open is the one answered; no second
    // one is made. Nullptr without a template.
    static TimeTravelView* Open(IdleHub& hub);

    void InitTimeTravel();
    void InitScreen();
    void ReleaseTimeTravel();
    void ReleaseResources();
    void ClosedPopup();
    void OnVidoeFreeTimeTravelButtonClicked();
    void OnTutorialFreeTimeTravelButtonClicked();
    void CheckFreePowerAvailable();
    void OnTimeTravelButtonClicked(int i);
    void TimeTravel(int timeTravelSeconds);
    void SetScreen();

    // The stored date from which the free use is available again. An unreadable one counts as
    // passed: it is logged and rewritten as a date in the past, so the shop goes on.
    static UtcDateTime ReadFreeTime();
    // True once the shop has closed or started a travel: it takes no further input.
    bool closing() const { return closing_; }
    // The back key, while shown: closes the shop.
    void OnBackKey() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool closing_ = false;
};
