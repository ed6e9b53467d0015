/*
 * Draws a RenderFrame with OpenGL ES 3.0 or WebGL 2: first the shadow map, then the camera passes
 * in depth order, then the UI on top. GL objects are built from data that stays in CPU memory
 * (glyph atlas, meshes, material texels, texture pixels), so a lost context can be rebuilt without
 * the caller's help. Textures are created and updated in CPU slots, and the next Render uploads
 * the changed ones. One PassBatches buffer is refilled for the shadow map and again for each pass,
 * so its contents last only until the next build. GL calls need a current context, and Init must
 * succeed before Render draws anything.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "platform/log/Log.h"
#include "platform/log/StartupMarks.h"
#include "platform/render/BakedTextures.h"
#include "platform/render/DrawBatching.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/GlApi.h"
#include "platform/render/GlShaders.h"
#include "platform/render/IconAtlas.h"
#include "platform/render/MaterialTextures.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/ShadowCamera.h"
#include "platform/render/TextureMips.h"
#include "platform/render/UiGeometry.h"

namespace engine::render {
namespace {

// Each quad has four vertices, so 16384 quads use vertices 0 to 65535, the whole range of a 16-bit
// index. A larger limit would need 32-bit indices here, in the index buffer and in RenderUi's draw
// call.
constexpr std::uint32_t kMaxUiQuads = 16384;  // 16-bit indices

// Returns an empty vector when the file cannot be opened, when a read fails and when the file has
// no bytes. Callers therefore test only for emptiness.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return {};
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[1 << 16];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // A short read can mean the end of the file or an error, and fread does not tell which. The
    // stream has to be asked before fclose; half a file is dropped instead of being handed on as a
    // whole one.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    return failed ? std::vector<std::uint8_t>() : bytes;
}

// Gamma 2, as in the shaders.
glm::vec3 ToLinear(glm::vec3 srgb) {
    // Negative channels are cut to zero first, because squaring would make them positive: -0.5
    // would come out as 0.25. Values above one are kept, so 2 becomes 4.
    glm::vec3 c = glm::max(srgb, glm::vec3(0.f));
    return c * c;
}

// Returns 0 on failure, which GL never uses as a shader name. The compiler's message goes to the
// log, cut to what fits in the buffer.
GLuint CompileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> info{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(info.size()), nullptr, info.data());
        log::Error(std::string("Renderer: shader does not compile: ") + info.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 when either stage does not compile or the two do not link. Both stages are compiled
// before the check, so errors in both reach the log in one run.
GLuint LinkProgram(const char* vertex, const char* fragment) {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // After linking, the shaders are needed only by the program. GL marks them for deletion and
    // frees them together with the program, so no caller has to keep their names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> info{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(info.size()), nullptr, info.data());
        log::Error(std::string("Renderer: shader program does not link: ") + info.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// FNV-1a over raw bytes; equal floats give equal hashes, which is all the shadow cache needs.
std::uint64_t HashBytes(const void* data, std::size_t size, std::uint64_t hash) {
    // The result can be passed back in as `hash` to chain several blocks into one value. Raw bytes
    // are compared, so the data must hold no padding; InstanceData qualifies, being eight vec4 in
    // a row.
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

// GL names of one mesh. The vertex array remembers the index buffer and the per-vertex attributes,
// while the per-instance attributes are pointed anew for each batch.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// One entry of the texture table. The pixels stay here after the upload, so UpdateTexture can
// overwrite them and a new context can be filled from them. `generation` goes up when the texture
// is destroyed, which makes old ids stop matching.
struct TextureSlot {
    std::uint16_t generation = 1;
    bool alive = false;
    // Pixels differ from what GL holds; UploadTextures clears it.
    bool dirty = false;
    int width = 0, height = 0;
    TextureOptions options{};
    std::vector<std::uint8_t> pixels;
    GLuint gl = 0;
    bool glSized = false;  // storage matches width x height
};

// Lays the meshes out detail by detail. With 5 primitives, for example, primitive 2 at detail 1
// would be at 1 * 5 + 2 = 7. Init fills the table and DrawBatches reads it through this same
// function.
int MeshIndex(MeshPrimitive mesh, MeshDetail detail) {
    return static_cast<int>(detail) * kMeshPrimitiveCount + static_cast<int>(mesh);
}

// Filled by position in CreateGlObjects. Every member is a GLint, so a changed order here still
// compiles there but sends values to the wrong uniforms; change both lists together.
struct SceneUniforms {
    GLint viewProjection, lightViewProjection, texture, shadowMap, toLight, lightColor, sky, ground,
        shadowTexel, contact, shadow, exposure, materials, materialRepeats;
};

}  // namespace

// Everything the renderer owns. The GL names are zero whenever no object exists, which
// DeleteGlObjects, ForgetGlObjects and TextureFor rely on.
struct GlRenderer::Impl {
    GlRendererSettings settings{};
    FontAtlas atlas;
    // `ready` means Init succeeded and Shutdown has not run; `lost` means the context is gone.
    // Drawing needs the first without the second.
    bool ready = false;
    bool lost = false;
    RenderStats stats{};

    // Every primitive at every detail: index MeshIndex(mesh, detail).
    static constexpr int kMeshCount = kMeshPrimitiveCount * kMeshDetailCount;
    // CPU copies of the meshes, kept after the upload so CreateGlObjects can run again on a new
    // context.
    std::array<MeshData, kMeshCount> meshData;
    std::array<GpuMesh, kMeshCount> meshes{};
    GLuint sceneProgram = 0, shadowProgram = 0, uiProgram = 0;
    SceneUniforms scene{};
    GLint shadowViewProjection = -1, uiScreenSize = -1, uiAtlas = -1, uiImage = -1;
    GLuint instanceBuffer = 0;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    GLuint atlasTexture = 0, whiteTexture = 0;
    GLuint shadowFbo = 0, shadowTexture = 0;
    GLuint materialTexture = 0;                // one layer per material after None
    std::vector<std::uint8_t> materialTexels;  // every layer, kept for a lost context
    IconAtlasImage icons;
    // An id holds the slot's position plus one, so entries are never erased or moved while the
    // renderer runs; a destroyed one waits to be reused.
    std::vector<TextureSlot> textures;

    // Scratch space shared by RenderShadowMap and RenderPass, kept between frames to reuse its
    // memory.
    PassBatches batches;
    // The shadow map is redrawn only when a caster or the light moved: most frames in a house
    // are of still furniture.
    std::uint64_t shadowHash = 0;
    // False when the shadow texture holds nothing usable, as after a rebuild; the next shadow pass
    // is then drawn whatever the hash says.
    bool shadowValid = false;
    UiGeometry ui;
    // Indices into the frame's passes, sorted by depth; a member only to save an allocation per
    // frame.
    std::vector<std::size_t> passOrder;
    // Set at the first overflow and not reset, so the warning appears once per renderer and not
    // once per frame.
    bool warnedUiOverflow = false;

    bool LoadGlyphs();
    bool CreateGlObjects();
    void DeleteGlObjects();
    void ForgetGlObjects();
    void UploadTextures();
    GLuint TextureFor(TextureId id) const;
    void BindInstanceAttributes(std::uint32_t firstInstance) const;
    void DrawBatches(const PassBatches& b, bool shadowPass, bool flipWinding);
    glm::vec4 contact{0.f};  // uContact of the scene pass being drawn (w: textured batch)
    void RenderShadowMap(const CameraPass& pass, const glm::mat4& lightViewProjection);
    void RenderPass(const RenderFrame& frame, const CameraPass& pass, glm::ivec2 fb,
                    const glm::mat4& lightViewProjection, bool shadowsOn);
    void RenderUi(const RenderFrame& frame, glm::ivec2 fb);
    TextureSlot* Slot(TextureId id);
    const TextureSlot* Slot(TextureId id) const;
};

// The atlas baked at build time when there is one, else baked here from the fonts.
bool GlRenderer::Impl::LoadGlyphs() {
    if (!settings.glyphAtlasPath.empty()) {
        const std::vector<std::uint8_t> file = ReadFile(settings.glyphAtlasPath);
        // This text stands when the file came back empty and Load was never called; otherwise Load
        // puts its own reason here.
        std::string error = "cannot read it";
        if (!file.empty() && atlas.Load(file, error)) {
            log::Info("Renderer: glyph atlas " + std::to_string(atlas.Width()) + "x" +
                      std::to_string(atlas.Height()) + " with " +
                      std::to_string(atlas.CodePoints().size()) + " characters from " +
                      settings.glyphAtlasPath);
            return true;
        }
        log::Warning("Renderer: the glyph atlas " + settings.glyphAtlasPath + " is unusable (" +
                     error + "); baking the fonts instead");
    }
    // The regular font is required once the ready-made atlas is ruled out, since both styles fall
    // back on its glyphs.
    const std::vector<std::uint8_t> regular = ReadFile(settings.regularFontPath);
    if (regular.empty()) {
        log::Error("Renderer: cannot read the font " + settings.regularFontPath);
        return false;
    }
    std::vector<std::uint8_t> bold = ReadFile(settings.boldFontPath);
    // A missing bold file is reported only when a path was given. An empty path is a valid choice
    // and stays silent, and the bake goes on with an empty bold font either way.
    if (bold.empty() && !settings.boldFontPath.empty()) {
        log::Warning("Renderer: no bold font at " + settings.boldFontPath +
                     "; bold text uses the regular face");
    }
    const auto bakeStart = std::chrono::steady_clock::now();
    if (!atlas.Bake(regular, bold)) return false;
    const auto bakeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bakeStart)
            .count();
    log::Info("Renderer: glyph atlas " + std::to_string(atlas.Width()) + "x" +
              std::to_string(atlas.Height()) + " baked in " +
              std::to_string(static_cast<int>(bakeMs)) + " ms");
    return true;
}

// --- GL object lifetime ----------------------------------------------------------------------

bool GlRenderer::Impl::CreateGlObjects() {
    // Builds every GL object from CPU data, for both Init and OnContextRestored. It overwrites the
    // stored names without deleting what they named, so they must be zero beforehand. On failure
    // it may leave some objects made; Init then calls DeleteGlObjects.
    sceneProgram = settings.simpleShading
                       ? LinkProgram(shaders::kSimpleSceneVertex, shaders::kSimpleSceneFragment)
                       : LinkProgram(shaders::kSceneVertex, shaders::kSceneFragment);
    shadowProgram = LinkProgram(shaders::kShadowVertex, shaders::kShadowFragment);
    uiProgram = LinkProgram(shaders::kUiVertex, shaders::kUiFragment);
    if (!sceneProgram || !shadowProgram || !uiProgram) return false;

    // A name the linked program does not use gives -1, and glUniform calls ignore that location.
    // This lets both pairs of scene shaders share one list of uniforms and one RenderPass.
    auto loc = [&](const char* name) { return glGetUniformLocation(sceneProgram, name); };
    scene = {loc("uViewProjection"), loc("uLightViewProjection"),
             loc("uTexture"),        loc("uShadowMap"),
             loc("uToLight"),        loc("uLightColor"),
             loc("uSkyColor"),       loc("uGroundColor"),
             loc("uShadowTexel"),    loc("uContact"),
             loc("uShadow"),         loc("uExposure"),
             loc("uMaterials"),      loc("uMaterialRepeats")};
    shadowViewProjection = glGetUniformLocation(shadowProgram, "uViewProjection");
    uiScreenSize = glGetUniformLocation(uiProgram, "uScreenSize");
    uiAtlas = glGetUniformLocation(uiProgram, "uAtlas");
    uiImage = glGetUniformLocation(uiProgram, "uImage");

    // Made before the meshes because their vertex arrays refer to it. One buffer serves all
    // meshes; DrawBatches refills it for each pass.
    glGenBuffers(1, &instanceBuffer);
    for (int m = 0; m < kMeshCount; ++m) {
        const MeshData& data = meshData[m];
        GpuMesh& g = meshes[m];
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glGenBuffers(1, &g.ibo);
        // The index buffer binding is part of the vertex array's state, so it has to be made while
        // the array is bound. Unlike it, the GL_ARRAY_BUFFER binding is only picked up by each
        // glVertexAttribPointer call.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(data.indices.size());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Attributes 3 to 10 are the eight vec4 of InstanceData. A divisor of 1 moves them on once
        // per instance instead of once per vertex. Their pointers are left to
        // BindInstanceAttributes, because the offset depends on the batch.
        for (GLuint a = 3; a <= 10; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    glBindVertexArray(0);

    // UI: one stream of quads, indexed by a fixed pattern.
    glGenVertexArrays(1, &uiVao);
    glBindVertexArray(uiVao);
    glGenBuffers(1, &uiVbo);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    auto attr = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
    };
    // Indices and component counts have to agree with the inputs of the UI vertex shader. The
    // offsets come from the struct, so reordering UiVertex is harmless, but changing the size of a
    // member is not.
    attr(0, 2, offsetof(UiVertex, position));
    attr(1, 2, offsetof(UiVertex, uv));
    attr(2, 4, offsetof(UiVertex, color));
    attr(3, 2, offsetof(UiVertex, local));
    attr(4, 4, offsetof(UiVertex, params));
    attr(5, 1, offsetof(UiVertex, mode));
    std::vector<std::uint16_t> quadIndices;
    quadIndices.reserve(kMaxUiQuads * 6);
    // Two triangles per quad that share the diagonal from its first to its third vertex. Quad 1
    // starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7. The pattern never changes, so only the
    // vertices are sent per frame.
    for (std::uint32_t q = 0; q < kMaxUiQuads; ++q) {
        auto b = static_cast<std::uint16_t>(q * 4);
        quadIndices.insert(
            quadIndices.end(),
            {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
             static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    glGenBuffers(1, &uiIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * 2),
                 quadIndices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    // By default GL expects each row to start at a multiple of four bytes. The atlas has one byte
    // per pixel with no gaps, so a width of 1022 would be read as 1024 and every row would slip by
    // two pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    {
        // Mipmapped and repeating: floors seen at a grazing angle stay calm.
        constexpr int kLayers = kMaterialKindCount - 1;
        // An array texture lets one bound texture hold all the materials, so a batch can mix them
        // without a rebind. Repeating also works per layer, where tiles packed side by side in one
        // image would bleed into each other.
        glGenTextures(1, &materialTexture);
        glBindTexture(GL_TEXTURE_2D_ARRAY, materialTexture);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kMaterialTextureSize, kMaterialTextureSize,
                     kLayers, 0, GL_RGBA, GL_UNSIGNED_BYTE, materialTexels.data());
        // The smaller levels from the CPU (see TextureMips.h), not glGenerateMipmap.
        ForEachSmallerLevel(materialTexels, kMaterialTextureSize, kMaterialTextureSize, kLayers,
                            [](int level, int w, int h, const std::uint8_t* texels) {
                                glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, w, h, kLayers, 0,
                                             GL_RGBA, GL_UNSIGNED_BYTE, texels);
                            });
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    }

    // Stands in wherever a draw names no usable texture; see TextureFor.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // The shadow map exists even with shadows off (1 x 1), so its sampler always has a
    // complete texture bound.
    {
        const int size = std::max(settings.shadowMapSize, 1);
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // With the comparison mode below, linear filtering blends the results of neighbouring
        // depth tests instead of the depths, which softens the shadow's edge. A lookup counts as
        // lit where the point is no farther from the light than the stored depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    if (settings.shadowMapSize > 0) {
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture,
                               0);
        // The framebuffer has depth only, so colour output is switched off for both drawing and
        // reading.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::Warning("Renderer: shadow map framebuffer is incomplete; shadows are off");
            glDeleteFramebuffers(1, &shadowFbo);
            // A zero name is the signal that shadows are off: Render then fits no shadow camera
            // and the passes draw without shadows. The renderer still counts as started.
            shadowFbo = 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);

    // No slot has a texture in this context yet. Marking the live ones dirty makes the next
    // UploadTextures create them, which also covers textures made before Init.
    for (TextureSlot& t : textures) {
        t.gl = 0;
        t.glSized = false;
        t.dirty = t.alive;
    }
    // GL keeps an error until it is asked for, so one check at the end covers all the calls above.
    // An error left behind by earlier GL code would show up here as well.
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        log::Error("Renderer: GL error " + std::to_string(error) + " while creating GL objects");
        return false;
    }
    return true;
}

// Needs the context that made the objects. It also works on a half-built set after a failed
// CreateGlObjects, because GL ignores the name 0 in its delete calls.
void GlRenderer::Impl::DeleteGlObjects() {
    for (GpuMesh& g : meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(1, &uiVbo);
    glDeleteBuffers(1, &uiIbo);
    glDeleteTextures(1, &atlasTexture);
    glDeleteTextures(1, &whiteTexture);
    if (materialTexture) glDeleteTextures(1, &materialTexture);
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTexture) glDeleteTextures(1, &shadowTexture);
    for (TextureSlot& t : textures) {
        if (t.gl) glDeleteTextures(1, &t.gl);
    }
    if (sceneProgram) glDeleteProgram(sceneProgram);
    if (shadowProgram) glDeleteProgram(shadowProgram);
    if (uiProgram) glDeleteProgram(uiProgram);
    ForgetGlObjects();
}

// Drops the names without any GL call. That is the right way after a lost context, whose names
// mean nothing any more and could match new objects in the next one. Live textures are marked
// dirty so their kept pixels are uploaded again.
void GlRenderer::Impl::ForgetGlObjects() {
    shadowValid = false;
    meshes = {};
    instanceBuffer = uiVao = uiVbo = uiIbo = 0;
    atlasTexture = whiteTexture = shadowFbo = shadowTexture = materialTexture = 0;
    sceneProgram = shadowProgram = uiProgram = 0;
    for (TextureSlot& t : textures) {
        t.gl = 0;
        t.glSized = false;
        t.dirty = t.alive;
    }
}

// --- textures --------------------------------------------------------------------------------

TextureSlot* GlRenderer::Impl::Slot(TextureId id) {
    // The low 16 bits hold the slot's position plus one and the high 16 bits its generation. The
    // first texture gets 0x00010001: position 0, generation 1. The value 0 is thus never a valid
    // id.
    std::uint32_t index = (id.value & 0xFFFFu);
    if (index == 0 || index > textures.size()) return nullptr;
    TextureSlot& slot = textures[index - 1];
    // An id kept after DestroyTexture carries the old generation, so it finds nothing even when
    // the slot has a new texture. The pointer returned is good only until CreateTexture grows the
    // table.
    if (!slot.alive || slot.generation != (id.value >> 16)) return nullptr;
    return &slot;
}

const TextureSlot* GlRenderer::Impl::Slot(TextureId id) const {
    return const_cast<Impl*>(this)->Slot(id);
}

GLuint GlRenderer::Impl::TextureFor(TextureId id) const {
    // Falls back to white for an unknown id and for a slot not uploaded yet, so a sampler always
    // has a complete texture to read.
    const TextureSlot* slot = Slot(id);
    return slot && slot->gl ? slot->gl : whiteTexture;
}

// Runs at the start of Render, before anything is drawn. Several updates of one texture between
// two frames cost a single upload, since only the last pixels are left in the slot.
void GlRenderer::Impl::UploadTextures() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (TextureSlot& t : textures) {
        if (!t.alive || !t.dirty) continue;
        if (!t.gl) glGenTextures(1, &t.gl);
        glBindTexture(GL_TEXTURE_2D, t.gl);
        // Level by level: a smooth texture's smaller levels come from the CPU (TextureMips.h).
        const auto upload = [&](int level, int w, int h, const std::uint8_t* texels) {
            // Storage that already exists is overwritten in place. Its size always fits, because
            // UpdateTexture refuses pixels of a different length and a reused slot starts with
            // `glSized` false.
            if (t.glSized) {
                glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                                texels);
            } else {
                glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             texels);
            }
        };
        upload(0, t.width, t.height, t.pixels.data());
        // The mipmapped filter needs every level down to 1 x 1, or GL treats the texture as
        // incomplete, so an update has to refresh them all. Textures that are not smooth use level
        // 0 alone.
        if (t.options.smooth) ForEachSmallerLevel(t.pixels, t.width, t.height, 1, upload);
        // Wrap and filter belong to the texture object and a slot's options do not change during
        // its life, so they are set only when the storage is first made.
        if (!t.glSized) {
            const GLint wrap = t.options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            t.options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                            t.options.smooth ? GL_LINEAR : GL_NEAREST);
            t.glSized = true;
        }
        t.dirty = false;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// --- drawing ---------------------------------------------------------------------------------

void GlRenderer::Impl::BindInstanceAttributes(std::uint32_t firstInstance) const {
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // OpenGL ES 3.0 has no instanced draw that starts at a given instance, so the pointers are
    // moved instead. For first instance 10 the base is 10 * 128 = 1280 bytes: attribute 3 reads
    // from 1280 and attribute 10 from 1392. The mesh's vertex array and the instance buffer must
    // be bound.
    const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(InstanceData);
    for (GLuint a = 0; a < 8; ++a) {
        glVertexAttribPointer(3 + a, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + a * sizeof(glm::vec4)));
    }
}

// Uploads all instances at once and then draws the batches in their given order, which carries the
// front-to-back and back-to-front sorting. The shadow pass skips textures, winding, depth ranges
// and blending. `flipWinding` is set when the camera itself mirrors the picture.
void GlRenderer::Impl::DrawBatches(const PassBatches& b, bool shadowPass, bool flipWinding) {
    if (b.instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(b.instances.size() * sizeof(InstanceData)),
                 b.instances.data(), GL_STREAM_DRAW);
    // Tracks what GL is set to, so state changes only where it differs between batches. It relies
    // on blending being off and depth writes being on when the function starts.
    bool blending = false;
    // The world keeps the far part of the depth range, the items in front the near part.
    bool inFront = false;
    // A point halfway through the depth volume lands at 0.02 + 0.98 * 0.5 = 0.51 in the world but
    // at 0.01 for an item in front. Those items win the depth test against any world surface and
    // still sort among themselves.
    if (!shadowPass) glDepthRangef(kInFrontDepthShare, 1.f);
    for (const DrawBatch& batch : b.batches) {
        const GpuMesh& mesh = meshes[MeshIndex(batch.mesh, batch.detail)];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        BindInstanceAttributes(batch.firstInstance);
        if (!shadowPass) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
            const float textured = Slot(batch.texture) ? 1.f : 0.f;
            // `contact` mirrors the uniform, so it is sent again only when the textured flag
            // changes. RenderPass uploads it with w = 0 beforehand, which keeps the two in step at
            // the first batch.
            if (textured != contact.w) {
                contact.w = textured;
                glUniform4fv(scene.contact, 1, &contact[0]);
            }
            // Meshes wind clockwise on screen in a left-handed view; mirroring swaps that.
            glFrontFace((batch.mirrored != flipWinding) ? GL_CCW : GL_CW);
            if (batch.inFront != inFront) {
                inFront = batch.inFront;
                if (inFront)
                    glDepthRangef(0.f, kInFrontDepthShare);
                else
                    glDepthRangef(kInFrontDepthShare, 1.f);
            }
            if (batch.transparent != blending) {
                blending = batch.transparent;
                if (blending) {
                    glEnable(GL_BLEND);
                    // Transparent pieces are still tested against the opaque depth but do not
                    // write their own, so they cannot hide one another. Their colour is right only
                    // because the batches come sorted back to front.
                    glDepthMask(GL_FALSE);
                } else {
                    glDisable(GL_BLEND);
                    glDepthMask(GL_TRUE);
                }
            }
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
        ++stats.drawCalls;
        stats.instances += static_cast<int>(batch.instanceCount);
        // A mesh of 36 indices drawn 10 times counts as 36 / 3 * 10 = 120 triangles.
        stats.triangles += mesh.indexCount / 3 * static_cast<int>(batch.instanceCount);
    }
    // The last batch is often a transparent one. The next call assumes blending is off, and with
    // depth writes off a glClear would leave the depth buffer as it was.
    if (blending) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // The shadow pass does not set a range and counts on the full one being in place.
    glDepthRangef(0.f, 1.f);
    glBindVertexArray(0);
}

void GlRenderer::Impl::RenderShadowMap(const CameraPass& pass,
                                       const glm::mat4& lightViewProjection) {
    // The casters are batched on the CPU every frame, because the hash is taken from the result;
    // what a match saves is the GL work. It overwrites `batches`, so this has to run before the
    // camera passes build theirs.
    BuildShadowCasterBatches(
        pass, batches, lightViewProjection,
        ViewDetail::ForShadowMap(lightViewProjection, static_cast<float>(settings.shadowMapSize)));
    std::uint64_t hash =
        HashBytes(&lightViewProjection, sizeof(lightViewProjection), 1469598103934665603ull);
    hash =
        HashBytes(batches.instances.data(), batches.instances.size() * sizeof(InstanceData), hash);
    // Two shapes can have identical instance data, so a box swapped for a sphere at the same place
    // would go unnoticed without the mesh. The detail matters in the same way.
    for (const DrawBatch& b : batches.batches) {
        hash = HashBytes(&b.mesh, sizeof(b.mesh), hash);
        hash = HashBytes(&b.detail, sizeof(b.detail), hash);
    }
    // On a match the depth texture still holds last time's picture and is used as it is. No GL
    // state has been touched at this point.
    if (shadowValid && hash == shadowHash) return;
    shadowHash = hash;
    shadowValid = true;
    stats.shadowMapRedrawn = true;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, settings.shadowMapSize, settings.shadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask and the scissor rectangle, so both are set before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // thin boards and quads cast shadows from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves the stored depths a little away from the light, more so on steep slopes, so lit
    // surfaces do not shadow themselves in stripes. Larger values make shadows come loose from the
    // things that cast them.
    glPolygonOffset(1.5f, 2.f);
    glUseProgram(shadowProgram);
    glUniformMatrix4fv(shadowViewProjection, 1, GL_FALSE, &lightViewProjection[0][0]);
    DrawBatches(batches, true, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Impl::RenderPass(const RenderFrame& frame, const CameraPass& pass, glm::ivec2 fb,
                                  const glm::mat4& lightViewProjection, bool shadowsOn) {
    // Both edges are rounded, not the width, so neighbouring passes meet exactly. On a framebuffer
    // 1281 wide, a left half ends at 640.5, rounded to 641, and the right half starts at the same
    // 641.
    const ViewportRect& v = pass.viewport;
    const int x0 = static_cast<int>(std::lround(std::clamp(v.x, 0.f, 1.f) * fb.x));
    const int y0 = static_cast<int>(std::lround(std::clamp(v.y, 0.f, 1.f) * fb.y));
    const int x1 = static_cast<int>(std::lround(std::clamp(v.x + v.width, 0.f, 1.f) * fb.x));
    const int y1 = static_cast<int>(std::lround(std::clamp(v.y + v.height, 0.f, 1.f) * fb.y));
    // A pass that is empty or wholly off screen stops here, before it can clear anything.
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // A clear of the whole framebuffer is much cheaper than a scissored one on tiled and
    // software rasterisers, so scissor only passes that cover part of the screen.
    const bool fullScreen = x0 == 0 && y0 == 0 && x1 == fb.x && y1 == fb.y;
    if (!fullScreen) {
        // glViewport does not limit glClear; only the scissor rectangle keeps this pass from
        // wiping its neighbours.
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glEnable(GL_SCISSOR_TEST);
    }
    GLbitfield clear = 0;
    if (pass.clearColor) {
        const glm::vec4& c = pass.clearColorValue;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    // The depth mask also governs glClear, so depth writes must be on even before anything is
    // drawn.
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    ViewDetail detail =
        ViewDetail::For(pass, glm::vec2(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)));
    detail.cullHidden = pass.cullHidden;
    BuildPassBatches(pass, batches, detail);
    stats.hidden += batches.hidden;
    // Comes after the clear on purpose: a pass with nothing in sight still has to clear its part
    // of the screen.
    if (batches.instances.empty()) return;

    const glm::mat4 viewProjection = pass.projection * pass.view;
    // The sign tells whether projection and view together mirror space. The usual GL perspective
    // matrix has a negative z term, so with an unmirrored view the product is negative and
    // DrawBatches swaps which winding counts as the front.
    const float handedness =
        glm::determinant(glm::mat3(pass.projection)) * glm::determinant(glm::mat3(pass.view));
    // The light's direction points away from the light; the shader is given the way back to it.
    const glm::vec3 toLight = glm::normalize(-frame.light.direction);
    const glm::vec3 lightColor = ToLinear(frame.light.color) * frame.light.intensity;
    const AmbientLight& a = frame.ambient;

    glUseProgram(sceneProgram);
    glUniformMatrix4fv(scene.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(scene.lightViewProjection, 1, GL_FALSE, &lightViewProjection[0][0]);
    // Texture units of the scene shader: 0 for the batch's own texture, 1 for the shadow map, 2
    // for the material array. The numbers have to match the glActiveTexture calls here and in
    // DrawBatches.
    glUniform1i(scene.texture, 0);
    glUniform1i(scene.shadowMap, 1);
    glUniform3fv(scene.toLight, 1, &toLight[0]);
    glUniform3fv(scene.lightColor, 1, &lightColor[0]);
    const glm::vec3 sky = ToLinear(a.sky) * a.intensity, ground = ToLinear(a.ground) * a.intensity;
    glUniform3fv(scene.sky, 1, &sky[0]);
    glUniform3fv(scene.ground, 1, &ground[0]);
    glUniform1f(scene.shadowTexel, settings.shadowMapSize > 0
                                       ? 1.f / static_cast<float>(settings.shadowMapSize)
                                       : 0.f);
    // A contact height of zero or less becomes 0.001. The last component starts at 0, and
    // DrawBatches changes it per batch.
    contact = {a.floorY, std::max(a.contactHeight, 0.001f), std::clamp(a.contactStrength, 0.f, 1.f),
               0.f};
    glUniform4fv(scene.contact, 1, &contact[0]);
    // The map is fitted to a single pass, but each pass that receives shadows reads it.
    const bool useShadow = shadowsOn && pass.receivesShadows;
    glUniform3f(
        scene.shadow, useShadow ? 1.f : 0.f, std::clamp(frame.shadows.strength, 0.f, 1.f),
        settings.shadowMapSize > 0 ? 1.f / static_cast<float>(settings.shadowMapSize) : 0.f);
    glUniform1f(scene.exposure, settings.exposure);
    glUniform1i(scene.materials, 2);
    // Indexed by material kind with None included, so this array has one entry more than the
    // material texture has layers.
    std::array<float, kMaterialKindCount> repeats{};
    for (int k = 0; k < kMaterialKindCount; ++k)
        repeats[k] = MaterialRepeatsPerMetre(static_cast<MaterialKind>(k));
    glUniform1fv(scene.materialRepeats, kMaterialKindCount, repeats.data());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D_ARRAY, materialTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Alpha is added with its own factor so that an opaque target stays opaque. Half-transparent
    // over alpha 1 gives 0.5 + 1 * 0.5 = 1; using the colour's factor for alpha would give 0.75
    // and let a web page show through the canvas.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatches(batches, false, handedness < 0.f);
    // The shadow map must not stay bound for reading when a later frame draws into it. Unit 0 is
    // made active last because texture uploads bind to whichever unit is active.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

// Runs after all passes and covers the whole framebuffer. With the depth test off, quads drawn
// later lie on top, so the order of the batches is the stacking order.
void GlRenderer::Impl::RenderUi(const RenderFrame& frame, glm::ivec2 fb) {
    BuildUiGeometry(frame.ui, atlas, ui);
    if (ui.vertices.empty()) return;
    std::size_t quads = ui.vertices.size() / 4;
    if (quads > kMaxUiQuads) {
        if (!warnedUiOverflow)
            log::Warning("Renderer: too many UI quads in one frame; some are cut");
        warnedUiOverflow = true;
        // Quads past the limit have no indices. The first ones are kept, so what gets cut is the
        // end of the list, which would have been drawn on top.
        quads = kMaxUiQuads;
    }
    stats.uiQuads = static_cast<int>(quads);
    glViewport(0, 0, fb.x, fb.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram);
    glUniform2f(uiScreenSize, static_cast<float>(fb.x), static_cast<float>(fb.y));
    glUniform1i(uiAtlas, 0);
    glUniform1i(uiImage, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(UiVertex)),
                 ui.vertices.data(), GL_STREAM_DRAW);
    for (const UiBatch& b : ui.batches) {
        // A batch that starts past the cut is skipped and one that crosses it is shortened. With
        // 16384 quads kept, a batch of 10 starting at 16380 draws 4.
        if (b.firstQuad >= quads || b.quadCount == 0) continue;
        const std::uint32_t count =
            std::min<std::uint32_t>(b.quadCount, static_cast<std::uint32_t>(quads) - b.firstQuad);
        // The glyph atlas stays on unit 0 for all batches; only the image on unit 1 changes.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, TextureFor(b.image));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(b.firstQuad) * 6 * 2));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
}

// --- public ----------------------------------------------------------------------------------

#ifdef __EMSCRIPTEN__
// A browser names its GL renderer "WebKit WebGL" unless asked through the debug extension
// (Firefox gives the real, shortened name to both).
// JavaScript inside: clang-format would split operators such as ===.
// clang-format off
EM_JS(void, hl_web_renderer_name, (char* out, int size), {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    var name = gl ? String(gl.getParameter(gl.RENDERER) || "") : "";
    if (gl && (name === "" || name === "WebKit WebGL")) {
        // A browser may withhold this extension; the general name then stays as the answer.
        var info = gl.getExtension("WEBGL_debug_renderer_info");
        if (info) name = String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL) || name);
    }
    stringToUTF8(name, out, size);
});
// clang-format on
#endif

// Asks the current context for its renderer name and looks for known software rasterisers anywhere
// in it, since drivers add versions and other details around the name. A name it does not know
// counts as hardware.
bool IsSoftwareRasteriser() {
#ifdef __EMSCRIPTEN__
    char name[256] = {};
    hl_web_renderer_name(name, static_cast<int>(sizeof name));
#else
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when no context is current, and a std::string must not be built from
    // null.
    if (!name) return false;
#endif
    const std::string renderer(name);
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "swrast"}) {
        if (renderer.find(soft) != std::string::npos) return true;
    }
    return false;
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because Impl is complete only in this file. It makes no GL calls; freeing the GL
// objects is the job of Shutdown, while the context is still current.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(const GlRendererSettings& settings) {
    // A second Init starts afresh, and Shutdown also clears the texture table, so the caller has
    // to create its textures again. Before the first Init, textures already created are kept.
    if (impl_->ready) Shutdown();
    Impl& m = *impl_;
    m.settings = settings;
    // All the CPU data comes before the first GL object, so a failure here leaves nothing to
    // delete.
    if (!m.LoadGlyphs()) return false;
    MarkStartup("fonts");
    for (int d = 0; d < kMeshDetailCount; ++d) {
        for (int i = 0; i < kMeshPrimitiveCount; ++i) {
            const auto mesh = static_cast<MeshPrimitive>(i);
            const auto detail = static_cast<MeshDetail>(d);
            m.meshData[MeshIndex(mesh, detail)] = MakePrimitiveMesh(mesh, detail);
        }
    }
    BakedTextures baked = LoadBakedTextures(settings.texturePackPath);
    m.materialTexels = std::move(baked.materialTexels);
    m.icons = std::move(baked.icons);
    if (!m.CreateGlObjects()) {
        m.DeleteGlObjects();
        return false;
    }
    MarkStartup("shaders");
    m.ready = true;
    m.lost = false;
    return true;
}

// May be called twice or without an Init. Objects are deleted only in a live context; after a loss
// their names are just forgotten. The glyph atlas and icons stay available, but all textures go.
void GlRenderer::Shutdown() {
    Impl& m = *impl_;
    if (m.ready && !m.lost) m.DeleteGlObjects();
    m.ForgetGlObjects();
    m.textures.clear();
    m.ready = false;
}

bool GlRenderer::IsReady() const {
    return impl_->ready && !impl_->lost;
}

void GlRenderer::Render(const RenderFrame& frame, glm::ivec2 framebufferSize) {
    Impl& m = *impl_;
    const auto start = std::chrono::steady_clock::now();
    // Reset before the early return, so a frame that is not drawn reports zeros and not the
    // figures of the last one.
    m.stats = {};
    if (!m.ready || m.lost || framebufferSize.x <= 0 || framebufferSize.y <= 0) return;
    m.UploadTextures();

    m.passOrder.resize(frame.passes.size());
    std::iota(m.passOrder.begin(), m.passOrder.end(), std::size_t{0});
    // Sorts indices and leaves the frame alone. Being stable, it keeps passes of equal depth in
    // the frame's order: depths 1, 0, 1 are drawn as passes 1, 0, 2.
    std::stable_sort(m.passOrder.begin(), m.passOrder.end(), [&](std::size_t a, std::size_t b) {
        return frame.passes[a].depth < frame.passes[b].depth;
    });

    // There is one shadow map per frame, fitted to the first pass in drawing order that receives
    // shadows.
    const CameraPass* shadowPass = nullptr;
    for (std::size_t i : m.passOrder) {
        if (frame.passes[i].receivesShadows) {
            shadowPass = &frame.passes[i];
            break;
        }
    }
    // Stays invalid when shadows are off or no pass wants them. Its matrix is still handed to the
    // passes, which then ignore the map because `shadowsOn` is false.
    ShadowCamera shadowCamera;
    if (m.shadowFbo && shadowPass)
        shadowCamera = FitShadowCamera(frame.light, frame.shadows, shadowPass);
    if (shadowCamera.valid) m.RenderShadowMap(*shadowPass, shadowCamera.viewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // RenderShadowMap leaves the viewport at the size of its map, unless it reused the old one, so
    // the state is set again for the screen.
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The background shows only where no pass draws; skip it when the first pass clears the
    // whole screen anyway.
    const CameraPass* first = m.passOrder.empty() ? nullptr : &frame.passes[m.passOrder.front()];
    // Both clears are required. Without the colour clear the last frame could show through, and
    // without the depth clear its depths could hide new surfaces.
    const bool firstCoversAll = first && first->clearColor && first->clearDepth &&
                                first->viewport.x <= 0.f && first->viewport.y <= 0.f &&
                                first->viewport.x + first->viewport.width >= 1.f &&
                                first->viewport.y + first->viewport.height >= 1.f;
    if (!firstCoversAll) {
        const glm::vec4& bg = frame.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i : m.passOrder) {
        m.RenderPass(frame, frame.passes[i], framebufferSize, shadowCamera.viewProjection,
                     shadowCamera.valid);
    }
    m.RenderUi(frame, framebufferSize);
    // Time spent issuing the frame on the CPU. The GPU may still be working on it afterwards.
    m.stats.cpuMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const RenderStats& GlRenderer::Stats() const {
    return impl_->stats;
}

TextureId GlRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                    TextureOptions options) {
    Impl& m = *impl_;
    // Width is widened before the multiplication, and the limit of 8192 per side keeps the product
    // at 268435456 bytes or less, which fits even a 32-bit size_t.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        log::Warning("Renderer: texture refused (size " + std::to_string(width) + "x" +
                     std::to_string(height) + ", " + std::to_string(rgba.size()) + " bytes)");
        return {};
    }
    // Takes the first free slot, so the table grows only when every slot is in use.
    std::size_t index = 0;
    while (index < m.textures.size() && m.textures[index].alive)
        ++index;
    if (index == m.textures.size()) {
        // The position plus one must fit in 16 bits, which allows 65535 textures. Beyond that the
        // caller gets an empty id.
        if (m.textures.size() >= 0xFFFF) return {};
        m.textures.emplace_back();
    }
    TextureSlot& slot = m.textures[index];
    slot.alive = true;
    slot.dirty = true;
    slot.width = width;
    slot.height = height;
    slot.options = options;
    slot.pixels.assign(rgba.begin(), rgba.end());
    // No GL call is made here, so textures can be created before Init or while the context is
    // lost; the next Render that draws uploads them.
    slot.gl = 0;
    slot.glSized = false;
    return TextureId{static_cast<std::uint32_t>(index + 1) |
                     (static_cast<std::uint32_t>(slot.generation) << 16)};
}

bool GlRenderer::UpdateTexture(TextureId id, std::span<const std::uint8_t> rgba) {
    TextureSlot* slot = impl_->Slot(id);
    // The number of bytes must stay the same, since the texture keeps its size for life. A new
    // size needs a new texture.
    if (!slot || rgba.size() != slot->pixels.size()) return false;
    std::copy(rgba.begin(), rgba.end(), slot->pixels.begin());
    slot->dirty = true;
    return true;
}

void GlRenderer::DestroyTexture(TextureId id) {
    Impl& m = *impl_;
    TextureSlot* slot = m.Slot(id);
    if (!slot) return;
    // Without a live context the GL name is already gone, so only the slot is cleaned up.
    if (slot->gl && m.ready && !m.lost) glDeleteTextures(1, &slot->gl);
    slot->gl = 0;
    slot->alive = false;
    slot->pixels = {};
    // A new generation makes every copy of the old id invalid. After 0xFFFF it goes back to 1 and
    // skips 0, so an id always has a generation that is not zero.
    slot->generation =
        static_cast<std::uint16_t>(slot->generation == 0xFFFF ? 1 : slot->generation + 1);
}

bool GlRenderer::IsTextureValid(TextureId id) const {
    return impl_->Slot(id) != nullptr;
}

const IconAtlasImage& GlRenderer::Icons() const {
    // A renderer that never started (the CPU-side tests) draws them when first asked.
    if (impl_->icons.rgba.empty()) impl_->icons = MakeIconAtlas();
    return impl_->icons;
}

const FontAtlas& GlRenderer::Atlas() const {
    return impl_->atlas;
}

void GlRenderer::OnContextLost() {
    // From here until OnContextRestored succeeds, Render does nothing and IsReady is false.
    // Texture calls go on working on the CPU copies.
    impl_->lost = true;
    impl_->ForgetGlObjects();
}

bool GlRenderer::OnContextRestored() {
    Impl& m = *impl_;
    // Without a finished Init there is no CPU data to rebuild from.
    if (!m.ready) return false;
    m.ForgetGlObjects();
    if (!m.CreateGlObjects()) {
        log::Error("Renderer: could not rebuild the GL objects after the context came back");
        // `lost` stays true, so Render keeps skipping frames instead of drawing with missing
        // objects.
        return false;
    }
    m.lost = false;
    log::Info("Renderer: graphics restored after a lost context");
    return true;
}

bool GlRenderer::IsContextLost() const {
    return impl_->lost;
}

}  // namespace engine::render
