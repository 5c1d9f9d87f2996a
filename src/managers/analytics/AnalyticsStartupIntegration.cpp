/*
 * Starts game analytics through the engine's platform layer when Start runs.
 */
#include "managers/analytics/AnalyticsStartupIntegration.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

void AnalyticsStartupIntegration::Start() { engine().platform().analytics().StartGameAnalytics(); }
