#pragma once
#include "race/Car.h"
