#pragma once
#include "idle/numbers/Big.h"
#include "race/Car.h"
