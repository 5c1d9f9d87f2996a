/*
 * Presents the outcome of a travel and takes it down once the player confirms. Init binds the OK
 * button; a tap or the back key runs onPopupClosed, which the shop sets to an action that calls
 * Release. Release hides the view, detaches it from the hub and schedules its destruction, and
 * released_ makes repeated calls harmless until the next Init.
 */
#include "idle/screens/TimeTraveledView.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "idle/screens/IdleHub.h"
#include "screens/ButtonPop.h"

void TimeTraveledView::Init() {
    released_ = false;
    gameObject().SetActive(true);
    ButtonPop::Bind(okButtonView.Get(), *this, [this] { OkButtonClicked(); });
}

void TimeTraveledView::InitTimeTravelled() { Init(); }

void TimeTraveledView::Release() {
    if (released_) return;
    released_ = true;
    gameObject().SetActive(false);
    ButtonPop::Unbind(okButtonView.Get());
    if (gameManager) {
        if (gameManager->timeTravelledParent) gameManager->timeTravelledParent->SetActive(false);
        // Only this view's own entry is cleared, so a newer result registered with the hub stays
        // reachable.
        if (gameManager->timeTravelledScript.Get() == this) gameManager->timeTravelledScript = {};
    }
    scene().Destroy(gameObject(), 0.5f);
}

void TimeTraveledView::ReleaseTimeTravelled() { Release(); }

void TimeTraveledView::OkButtonClicked() {
    if (released_) return;
    ButtonPop::Run(okButtonView ? &okButtonView->gameObject() : nullptr, "", [this] {
        // A second tap accepted before the first action ran finds the view released here.
        if (released_) return;
        if (gameManager && gameManager->timeTravelParticles)
            gameManager->timeTravelParticles->Play();
        if (onPopupClosed) {
            // A copy: the action clears the field it runs from.
            const auto action = onPopupClosed;
            action();
        }
    });
}

void TimeTraveledView::OnBackKey() { OkButtonClicked(); }
