#pragma once
// A surface the player rubs clean with a finger. It hangs a dirt layer on its object's renderer
// and, each frame, follows every finger that moves across the screen: the touch's ray through
// the camera, if it hits this object's collider first, gives a texture coordinate, and the
// brush erases dabs along the path between the finger's positions.

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/paint/PaintLayer.h"
#include "platform/paint/SoftBrush.h"
#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;

class Camera;

class RubToClean : public Behaviour {
public:
    static constexpr const char* kTypeName = "RubToClean";
    static void Describe(TypeBuilder<RubToClean>& type);
    static constexpr int kMinResolution = 8;
    static constexpr int kMaxResolution = 1024;

    /// The camera the surface is seen through; unset: the main camera (see MainCamera).
    Camera* cam = nullptr;
    int resolution = 128;                      ///< texels per side of the dirt layer
    Color dirtColor{0.42f, 0.33f, 0.2f, 1.f};  ///< the dirt; its alpha is how dirty
    float brushRadius = 0.08f;                 ///< share of the layer width
    float brushHardness = 0.5f;                ///< share of the radius erased at full strength
    float brushStrength = 0.35f;               ///< alpha removed at the centre per dab (0..1)
    float maxDistance = 20.f;                  ///< how far from the camera a touch reaches, m

    /// The dirt layer; made on first use and hung on this object's renderer.
    PaintLayer& Layer();
    /// The brush the fields describe.
    SoftBrush Brush() const;
    /// The texture coordinate under a screen point, when its ray through `view` hits this
    /// object's collider before anything else.
    std::optional<Vec2> UvUnder(const Camera& view, Vec2 screenPoint) const;

    /// Dabs erased so far (the rubbing sound listens to this).
    int Dabs() const { return dabs_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Stroke {
        int fingerId = 0;
        bool onSurface = false;  ///< the last sample hit the surface
        Vec2 lastUv{0.f};
        float carry = 0.f;  ///< texels walked since the last dab
    };
    Camera* ViewCamera() const;
    void Dab(Stroke& stroke, Vec2 uv);
    void StrokeTo(Stroke& stroke, Vec2 uv);
    void Follow(Stroke& stroke, const Camera& view, Vec2 from, Vec2 to);
    void DetachLayer();

    std::unique_ptr<PaintLayer> layer_;
    std::vector<Stroke> strokes_;
    int dabs_ = 0;
};

}  // namespace engine
