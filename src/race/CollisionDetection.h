#pragma once

#include "engine/object/Component.h"

// A marker component of the town's scenery; it does nothing.
class CollisionDetection : public engine::Component {};
