/*
 * Holds the GLSL text as raw strings, in vertex and fragment pairs: the lit scene, its cheaper
 * variant, the shadow depth pass and the UI quads. Values cross from a vertex stage to its
 * fragment stage by name, so an out and its matching in must agree in type or the program won't
 * link. The w parts of the normal matrix columns carry the unlit factor, the material layer + 1
 * and the baked occlusion. Both scene vertex shaders repeat the light and material formulas, so a
 * change belongs in both. Each literal opens directly with #version because GLSL ES 3.00 accepts
 * nothing before it.
 */
#include "platform/render/GlShaders.h"

namespace engine::render::shaders {

// Attribute locations are fixed: 0 position, 1 normal, 2 uv, 3-6 world matrix, 7-9 normal
// matrix, 10 colour. Colours arrive in sRGB and are lit in linear light; gamma 2 (square and
// square root) stands in for the sRGB curve, which keeps the per-pixel work small on software
// rasterisers and phones alike. Light and ambient are per vertex (faces are flat); shadow,
// contact shading and the tone curve are per pixel.
const char* const kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
layout(location = 7) in vec4 aNormal0;
layout(location = 8) in vec4 aNormal1;
layout(location = 9) in vec4 aNormal2;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uToLight;       // unit vector towards the light
uniform vec3 uLightColor;    // linear, times intensity
uniform vec3 uSkyColor;      // linear ambient from above
uniform vec3 uGroundColor;   // linear ambient from below
uniform float uShadowTexel;  // 1 / shadow map size
uniform highp float uExposure;
uniform float uMaterialRepeats[7];  // per material layer: repeats per metre
out vec3 vShadowCoord;
out vec2 vUv;
out vec2 vMaterialUv;
flat out float vLayer;       // material layer + 1; 0 = plain colour
out vec4 vAmbient;           // colour times ambient light; alpha
out vec3 vDirect;            // colour times direct light
out vec2 vContact;           // world height, how much the face looks sideways or down
void main() {
    vec4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(aNormal0.xyz, aNormal1.xyz, aNormal2.xyz) * aNormal);
    float unlit = aNormal0.w;
    float ndl = dot(n, uToLight);
    // Wrapped diffuse keeps the shadow side from going flat and dark.
    float diffuse = clamp((ndl + 0.25) / 1.25, 0.0, 1.0);
    vec3 color = aColor.rgb * aColor.rgb;
    // Unlit items (a screen, the sky behind a window) come out in their own colour: this
    // ambient undoes the exposure and the tone curve for the untextured colour.
    vec3 own = 1.0 / (uExposure * max(vec3(1.0) - color, vec3(0.02)));
    vec3 ambient = mix(mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5), own, unlit);
    // Material texture coordinates in metres of the object's own surface, projected along the
    // mesh's main axis of the normal: stable as doors swing and props move.
    vec3 sizeOf = vec3(length(aWorld0.xyz), length(aWorld1.xyz), length(aWorld2.xyz));
    vec3 metres = aPosition * sizeOf;
    vec3 an = abs(aNormal);
    vec4 face = an.x > max(an.y, an.z) ? vec4(metres.zy, sizeOf.zy)
              : (an.y > an.z ? vec4(metres.xz, sizeOf.xz) : vec4(metres.xy, sizeOf.xy));
    // Grain and planks run along the longer side of a board.
    vec2 st = face.z > face.w ? face.yx : face.xy;
    vLayer = aNormal1.w;
    vMaterialUv = st * uMaterialRepeats[int(aNormal1.w + 0.5)];
    // Baked occlusion: what the room's sky light and lamps do not reach.
    float open = 1.0 - 0.65 * aNormal2.w;
    // Colour and light meet per vertex: fewer values to interpolate per pixel.
    vAmbient = vec4(color * ambient * mix(open, 1.0, unlit), aColor.a);
    vDirect = color * uLightColor * diffuse * (1.0 - unlit) * (0.4 + 0.6 * open);
    vContact = vec2(world.y, (1.0 - max(n.y, 0.0)) * (1.0 - unlit));
    vUv = aUv;
    // Orthographic light: the shadow coordinate interpolates linearly. Faces turned from the
    // light get more depth bias.
    vec3 s = (uLightViewProjection * world).xyz * 0.5 + 0.5;
    s.z -= uShadowTexel * (1.0 + 3.0 * (1.0 - clamp(ndl, 0.0, 1.0)));
    vShadowCoord = vec3(s.xy, min(s.z, 1.0));
    gl_Position = uViewProjection * world;
}
)";

// Texels are squared into linear light, and the final sqrt encodes the sum again. Contact shading
// dims only the ambient part and the shadow only the direct part: with strength 0.5 and lit = 2 of
// 4, shadow is 1 - 0.5 * 0.5 = 0.75. uContact.y must be above 0, since smoothstep is undefined for
// equal edges. uExposure is marked highp to match the vertex stage, as a uniform shared by both
// stages must have one precision. The 1.1 mix overshoots: pure blue has luma 0.114, so red becomes
// -0.0114, and max() keeps such values out of sqrt.
const char* const kSceneFragment = R"(#version 300 es
precision mediump float;
precision mediump sampler2DShadow;
precision mediump sampler2DArray;
uniform sampler2D uTexture;
uniform sampler2DArray uMaterials;
uniform sampler2DShadow uShadowMap;
uniform vec4 uContact;   // floor y, height, strength, textured (1) or not (0)
uniform vec3 uShadow;    // enabled, strength, shadow map texel
uniform highp float uExposure;
in highp vec3 vShadowCoord;
in vec2 vUv;
in highp vec2 vMaterialUv;
flat in float vLayer;
in vec4 vAmbient;
in vec3 vDirect;
in highp vec2 vContact;
out vec4 fragColor;
void main() {
    vec4 tex = vec4(1.0);
    if (uContact.w > 0.5) tex = texture(uTexture, vUv);  // skipped for plain colours
    if (vLayer > 0.5) tex.rgb *= texture(uMaterials, vec3(vMaterialUv, vLayer - 1.0)).rgb;
    float shadow = 1.0;
    if (uShadow.x > 0.5) {
        // Four hardware-filtered (2 x 2) comparisons on a rotated grid: a soft, even edge
        // without the saw-tooth of a single tap.
        highp float t = uShadow.z;
        float lit = texture(uShadowMap, vShadowCoord + vec3(-0.6 * t, -1.4 * t, 0.0)) +
                    texture(uShadowMap, vShadowCoord + vec3(1.4 * t, -0.6 * t, 0.0)) +
                    texture(uShadowMap, vShadowCoord + vec3(0.6 * t, 1.4 * t, 0.0)) +
                    texture(uShadowMap, vShadowCoord + vec3(-1.4 * t, 0.6 * t, 0.0));
        shadow = 1.0 - uShadow.y * (1.0 - 0.25 * lit);
    }
    // Contact shading: sides and undersides darken towards the floor.
    float nearFloor = 1.0 - smoothstep(0.0, uContact.y, vContact.x - uContact.x);
    float occlusion = 1.0 - uContact.z * nearFloor * vContact.y;
    vec3 color = (vAmbient.rgb * occlusion + vDirect * shadow) * (tex.rgb * tex.rgb) * uExposure;
    color = color / (1.0 + color);  // soft shoulder for bright light
    // The grade: a little more colour and warmth, lifted shadows.
    float luma = dot(color, vec3(0.299, 0.587, 0.114));
    color = max(mix(vec3(luma), color, 1.1), 0.0) * vec3(1.03, 1.0, 0.95) + 0.01;
    fragColor = vec4(sqrt(color), vAmbient.a * tex.a);
}
)";

// The cheap variant for software rasterisers: the same light, all of it per vertex (no shadow
// map, no contact shading), so a pixel costs one interpolated colour and a texture read for a
// material or a dirt layer. The tone curve is applied per vertex too, which flat faces hardly show.
const char* const kSimpleSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
layout(location = 7) in vec4 aNormal0;
layout(location = 8) in vec4 aNormal1;
layout(location = 9) in vec4 aNormal2;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform highp vec4 uContact;   // floor y, height, strength, textured
uniform highp float uExposure;
uniform float uMaterialRepeats[7];  // per material layer: repeats per metre
out vec2 vUv;
out vec2 vMaterialUv;
flat out float vLayer;
out vec4 vColor;
void main() {
    vec4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(aNormal0.xyz, aNormal1.xyz, aNormal2.xyz) * aNormal);
    float unlit = aNormal0.w;
    float diffuse = clamp((dot(n, uToLight) + 0.25) / 1.25, 0.0, 1.0);
    vec3 color = aColor.rgb * aColor.rgb;
    vec3 own = 1.0 / (uExposure * max(vec3(1.0) - color, vec3(0.02)));
    vec3 ambient = mix(mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5), own, unlit);
    // Contact shading at the vertex: the lower corners of a side darken.
    float nearFloor = 1.0 - smoothstep(0.0, uContact.y, world.y - uContact.x);
    // Material texture coordinates in metres of the object's own surface, projected along the
    // mesh's main axis of the normal: stable as doors swing and props move.
    vec3 sizeOf = vec3(length(aWorld0.xyz), length(aWorld1.xyz), length(aWorld2.xyz));
    vec3 metres = aPosition * sizeOf;
    vec3 an = abs(aNormal);
    vec4 face = an.x > max(an.y, an.z) ? vec4(metres.zy, sizeOf.zy)
              : (an.y > an.z ? vec4(metres.xz, sizeOf.xz) : vec4(metres.xy, sizeOf.xy));
    // Grain and planks run along the longer side of a board.
    vec2 st = face.z > face.w ? face.yx : face.xy;
    vLayer = aNormal1.w;
    vMaterialUv = st * uMaterialRepeats[int(aNormal1.w + 0.5)];
    // Baked occlusion: what the room's sky light and lamps do not reach.
    float open = 1.0 - 0.65 * aNormal2.w;
    float occlusion = 1.0 - uContact.z * nearFloor * (1.0 - max(n.y, 0.0)) * (1.0 - unlit);
    occlusion *= mix(open, 1.0, unlit);
    vec3 lit = (color * ambient * occlusion +
                color * uLightColor * diffuse * (1.0 - unlit) * (0.4 + 0.6 * open)) * uExposure;
    lit = lit / (1.0 + lit);
    vColor = vec4(sqrt(lit), aColor.a);
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// vColor arrives already tone-mapped and square-rooted, so texels multiply it as they are, without
// the squaring of kSceneFragment: sqrt(L) * t equals sqrt(L * t * t). The curve thus comes before
// the texture here: light 3 with texel 0.5 gives sqrt(0.75) * 0.5 = 0.43, and the grade of the
// full shader is left out. Layer 0 means a plain colour, so layer 1 reads array slice 0. A
// material changes only rgb, while uTexture also scales alpha. uContact is read in both stages,
// hence the same highp in each; only its w, the textured switch, matters here.
const char* const kSimpleSceneFragment = R"(#version 300 es
precision mediump float;
precision mediump sampler2DArray;
uniform sampler2D uTexture;
uniform sampler2DArray uMaterials;
uniform highp vec4 uContact;
in vec2 vUv;
in highp vec2 vMaterialUv;
flat in float vLayer;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (vLayer > 0.5) color.rgb *= texture(uMaterials, vec3(vMaterialUv, vLayer - 1.0)).rgb;
    if (uContact.w > 0.5) color *= texture(uTexture, vUv);
    fragColor = color;
}
)";

// Reads only the position and the world matrix, at the same locations as the scene shaders, so the
// same vertex layout can feed both. uViewProjection must hold here the matrix that kSceneVertex
// gets as uLightViewProjection; otherwise the stored depths and the compared ones don't line up.
// No depth bias is added here: kSceneVertex subtracts it on lookup, for a 1024 map from 1/1024 on
// faces towards the light up to 4/1024 on faces turned away. The brackets make this two
// matrix-vector products per vertex instead of a full matrix product.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
uniform mat4 uViewProjection;
void main() {
    mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
    gl_Position = uViewProjection * (world * vec4(aPosition, 1.0));
}
)";

// The useful result of this pass is the depth, which the rasteriser takes from gl_Position; the
// constant white only gives the stage an output, and a GLES 3.0 program needs a fragment stage to
// draw. Alpha and textures are not read, so whatever is drawn with this shader casts a solid
// shadow, even if it is see-through in the scene. With no discard and no write to gl_FragDepth,
// the depth test can run before the shader.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// UI: 0 position (pixels), 1 uv, 2 colour, 3 local offset, 4 params, 5 mode.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aParams;
layout(location = 5) in float aMode;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vParams;
flat out int vMode;
void main() {
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);  // UI y grows downwards
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vParams = aParams;
    vMode = int(aMode + 0.5);
}
)";

// Mode 0 takes half size, corner radius and border width from vParams, with vLocal measured in
// pixels from the centre. For half size (50, 20) and radius 8, the point (50, 0) gives q = (8,
// -12) and d = 0, so coverage is 0.5 on the edge. A border of 2 keeps d = -1 but clears d = -3;
// width 0 fills the shape. Mode 1 reads a glyph distance whose outline lies at 128/255, and
// vParams.x sets how steeply coverage rises across it: a stored 160 with factor 4 is fully opaque.
// Other modes tint an image. Fragments with zero alpha are dropped before blending.
const char* const kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
uniform sampler2D uImage;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vParams;
flat in int vMode;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (vMode == 0) {
        // Signed distance to a rounded rectangle, one pixel of anti-aliasing.
        vec2 half_ = vParams.xy;
        float r = vParams.z;
        vec2 q = abs(vLocal) - half_ + vec2(r);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        float a = clamp(0.5 - d, 0.0, 1.0);
        if (vParams.w > 0.0) a *= clamp(0.5 + d + vParams.w, 0.0, 1.0);
        color.a *= a;
    } else if (vMode == 1) {
        float d = texture(uAtlas, vUv).r - 128.0 / 255.0;
        color.a *= clamp(d * vParams.x + 0.5, 0.0, 1.0);
    } else {
        color *= texture(uImage, vUv);
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

}  // namespace engine::render::shaders
