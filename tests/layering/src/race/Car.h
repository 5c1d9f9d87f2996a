#pragma once
#include "core/hub/Hub.h"
#include "engine/render/gl/GlRenderer.h"
