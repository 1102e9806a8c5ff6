#pragma once

// For the engine's source files only; no header that the game includes may name this one.
#include <GLES3/gl3.h>

#include "platform/gl/Gpu.h"
