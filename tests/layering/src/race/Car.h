#pragma once
#include "engine/render/gl/GlRenderer.h"
#include "core/hub/Hub.h"
