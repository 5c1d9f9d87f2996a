/*
 * Keeps each mask listed in its scene's UiRegistry from waking until destruction.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/UiRegistry.h"

namespace engine {

void RectMask::Awake() { UiRegistry::Of(scene()).Add(*this); }
void RectMask::OnDestroy() { UiRegistry::RemoveFromScene(*this); }

}  // namespace engine
