#pragma once
#include "idle/economy/B.h"
