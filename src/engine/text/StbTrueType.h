#pragma once

// The stb_truetype declarations, included through one place so the implementation is
// compiled exactly once (StbImplementations.cpp).
#include <stb_truetype.h>
