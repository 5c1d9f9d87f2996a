/*
 * Counts the streaks on a panel in a component attached to that panel, so each Acquire needs one
 * matching Release.
 */
#include "idle/effects/ShineMask.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectMask.h"

void ShineMask::Acquire(engine::GameObject& panel) {
    auto* lease = panel.GetComponent<ShineMask>();
    if (lease == nullptr || lease->IsDestroyPending()) {
        lease = &panel.AddComponent<ShineMask>();
        // A mask found here belongs to the panel; added then stays empty and Release leaves that
        // mask alone.
        if (panel.GetComponent<engine::RectMask>() == nullptr)
            lease->added = engine::Ref<engine::RectMask>(panel.AddComponent<engine::RectMask>());
    }
    ++lease->users;
}

void ShineMask::Release(engine::GameObject& panel) {
    auto* lease = panel.GetComponent<ShineMask>();
    if (lease == nullptr || lease->IsDestroyPending() || --lease->users > 0) return;
    if (lease->added) panel.scene().Destroy(*lease->added);
    panel.scene().Destroy(*lease);
}
