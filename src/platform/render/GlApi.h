#pragma once
// The one place that includes the GL headers: OpenGL ES 3.0 natively, WebGL 2 under Emscripten.

#include <GLES3/gl3.h>
