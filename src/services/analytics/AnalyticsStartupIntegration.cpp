/*
 * Asks the platform's analytics to start game analytics from Start.
 */
#include "services/analytics/AnalyticsStartupIntegration.h"

#include "engine/runtime/Engine.h"

void AnalyticsStartupIntegration::Start() { engine().platform().analytics().StartGameAnalytics(); }
