#pragma once
#include "core/data/A.h"
#include "engine/object/Component.h"
