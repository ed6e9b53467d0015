#include "platform/render/GlShaders.h"

namespace engine::render::shaders {

// Attribute locations are fixed: 0 position, 1 normal, 2 uv, 3-6 world matrix, 7-9 normal
// matrix, 10 colour. Colours arrive in sRGB and are lit in linear light.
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
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPosition;
void main() {
    vec4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(aNormal0.xyz, aNormal1.xyz, aNormal2.xyz) * aNormal;
    vUv = aUv;
    vColor = vec4(pow(aColor.rgb, vec3(2.2)), aColor.a);
    vShadowPosition = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragment = R"(#version 300 es
precision highp float;
precision mediump sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;       // unit vector towards the light
uniform vec3 uLightColor;    // linear, times intensity
uniform vec3 uSkyColor;      // linear ambient from above
uniform vec3 uGroundColor;   // linear ambient from below
uniform vec3 uCameraPosition;
uniform vec4 uContact;       // floor y, height, strength, unused
uniform vec3 uShadow;        // enabled, strength, texel size
uniform float uExposure;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPosition;
out vec4 fragColor;

float Shadow(vec3 n) {
    if (uShadow.x < 0.5) return 1.0;
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, uToLight), 0.0, 1.0);
    p.z -= uShadow.z * (1.5 + 3.0 * slope);
    float t = uShadow.z;
    // Four hardware-filtered taps: a soft edge about two texels wide.
    float lit = texture(uShadowMap, p + vec3(-0.75 * t, -0.25 * t, 0.0))
              + texture(uShadowMap, p + vec3(0.25 * t, -0.75 * t, 0.0))
              + texture(uShadowMap, p + vec3(0.75 * t, 0.25 * t, 0.0))
              + texture(uShadowMap, p + vec3(-0.25 * t, 0.75 * t, 0.0));
    return mix(1.0, lit * 0.25, uShadow.y);
}

void main() {
    vec3 n = normalize(vNormal);
    vec4 tex = texture(uTexture, vUv);
    vec4 base = vColor * vec4(pow(tex.rgb, vec3(2.2)), tex.a);

    // Wrapped diffuse keeps the shadow side from going flat and dark.
    float ndl = dot(n, uToLight);
    float diffuse = clamp((ndl + 0.25) / 1.25, 0.0, 1.0);
    float shadow = Shadow(n);

    // Hemispheric ambient, darkened on sides and undersides near the floor (contact shading).
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    float nearFloor = 1.0 - smoothstep(0.0, uContact.y, vWorldPosition.y - uContact.x);
    float facing = 1.0 - max(n.y, 0.0);
    float occlusion = 1.0 - uContact.z * nearFloor * facing;

    vec3 viewDir = normalize(uCameraPosition - vWorldPosition);
    vec3 halfway = normalize(uToLight + viewDir);
    float sheen = pow(max(dot(n, halfway), 0.0), 24.0) * 0.06;

    vec3 color = base.rgb * (ambient * occlusion + uLightColor * diffuse * shadow)
               + uLightColor * sheen * shadow;
    color = vec3(1.0) - exp(-color * uExposure);  // gentle filmic shoulder
    fragColor = vec4(pow(color, vec3(1.0 / 2.2)), base.a);
}
)";

const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0));
}
)";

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
    vec2 ndc = vec2(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vParams = aParams;
    vMode = int(aMode + 0.5);
}
)";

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
