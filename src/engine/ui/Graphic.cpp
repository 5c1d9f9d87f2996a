/*
 * Keeps each graphic listed in its scene's UiRegistry from waking until destruction.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiRegistry.h"

namespace engine {

void Graphic::Awake() { UiRegistry::Of(scene()).Add(*this, *this, this); }
void Graphic::OnDestroy() { UiRegistry::RemoveFromScene(*this); }

}  // namespace engine
