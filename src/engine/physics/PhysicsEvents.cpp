/*
 * Delivers one physics event to an object's components in list order. The three entry points
 * differ in the callback they hand to Deliver, which tolerates callbacks that change the list or
 * the object.
 */
#include "engine/physics/PhysicsEvents.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

namespace {

template <class Call>
void Deliver(GameObject& object, Call&& call) {
    if (!PhysicsEvents::Receives(object)) return;
    // Keeps the object alive until delivery ends, even if a callback drops its last other owner.
    auto keep = object.shared_from_this();
    // Components added by a callback wait for the next event.
    const auto& list = object.components();
    // With 3 components at the start, the loop ends after index 2 even if a callback adds a
    // fourth; the test against list.size() covers a list that shrinks.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (!PhysicsEvents::Receives(object)) return;
        // This copy keeps the component alive while its own callback runs.
        std::shared_ptr<Component> c = list[i];
        call(*c);
    }
}

}  // namespace

bool PhysicsEvents::Receives(const GameObject& object) {
    return !object.IsDestroyPending() && object.activeInHierarchy();
}

void PhysicsEvents::CollisionEnter(GameObject& object, const Collision& collision) {
    Deliver(object, [&](Component& c) {
        // Tested just before the call, so a component disabled by an earlier callback misses this
        // same event.
        if (c.enabled_ && c.awoken_ && !c.IsDestroyPending())
            c.Guard("OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
    });
}

void PhysicsEvents::CollisionExit(GameObject& object, const Collision& collision) {
    Deliver(object, [&](Component& c) {
        if (c.enabled_ && c.awoken_ && !c.IsDestroyPending())
            c.Guard("OnCollisionExit", [&] { c.OnCollisionExit(collision); });
    });
}

void PhysicsEvents::TriggerEnter(GameObject& object, Collider& other) {
    Deliver(object, [&](Component& c) {
        if (c.enabled_ && c.awoken_ && !c.IsDestroyPending())
            c.Guard("OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
    });
}

}  // namespace engine
