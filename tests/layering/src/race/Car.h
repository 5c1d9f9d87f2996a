#pragma once
#include "engine/render/gl/GlRenderer.h"
#include "hub/Hub.h"
