#pragma once
#include "engine/platform/android/Jni.h"
#include "engine/render/gl/GlRenderer.h"
#include "hub/Hub.h"
