#pragma once
#include "engine/object/Component.h"
#include "core/data/A.h"
