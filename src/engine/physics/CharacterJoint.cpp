/*
 * Registers the joint with the scene's PhysicsWorld on enable and unregisters it on disable,
 * skipping that when no world is found.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void CharacterJoint::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

}  // namespace engine
