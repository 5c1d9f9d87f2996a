#pragma once
#include "core/data/A.h"
