#pragma once
// GLSL ES 3.00 sources of the renderer (the same text runs on GLES 3 and WebGL 2).

namespace engine::render::shaders {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
/// Per-vertex light only: for software rasterisers.
extern const char* const kSimpleSceneVertex;
extern const char* const kSimpleSceneFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::render::shaders
