#pragma once

namespace engine {

// Identifies a tween within its scene; 0 names no tween.
using TweenId = int;

}  // namespace engine
