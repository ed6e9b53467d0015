/*
 * Turns finger movement into erased dabs on a dirt layer. Update matches touches to strokes by
 * finger id, Follow samples a finger's path with rays, and a hit goes to Dab when it starts a
 * contact or to StrokeTo when it continues one. The stroke carries its last texture coordinate and
 * leftover distance from frame to frame, so slow and fast rubbing space their dabs alike. The
 * renderer gets a plain pointer to a layer owned here, so OnDestroy has to detach it.
 */
#include "platform/paint/RubToClean.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/SurfaceUv.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void RubToClean::Describe(TypeBuilder<RubToClean>& type) {
    type.Field("cam", &RubToClean::cam)
        .Field("resolution", &RubToClean::resolution)
        .Field("dirtColor", &RubToClean::dirtColor)
        .Field("brushRadius", &RubToClean::brushRadius)
        .Field("brushHardness", &RubToClean::brushHardness)
        .Field("brushStrength", &RubToClean::brushStrength)
        .Field("maxDistance", &RubToClean::maxDistance)
        .Validate([](const RubToClean& r) {
            if (r.resolution < RubToClean::kMinResolution ||
                r.resolution > RubToClean::kMaxResolution)
                return std::string("a RubToClean resolution must be 8 to 1024 texels");
            // The range test is negated so that a NaN, which fails both comparisons, is rejected
            // as well.
            if (!(r.brushRadius > 0.f && r.brushRadius <= 1.f))
                return std::string("brushRadius must be above 0, at most 1");
            if (!(r.brushHardness >= 0.f && r.brushHardness <= 1.f))
                return std::string("brushHardness must be 0 to 1");
            if (!(r.brushStrength > 0.f && r.brushStrength <= 1.f))
                return std::string("brushStrength must be above 0, at most 1");
            if (!(r.maxDistance > 0.f)) return std::string("maxDistance must be above 0");
            return std::string();
        });
}

namespace {
constexpr float kSamplePixels = 4.f;  // screen distance between two rays along a finger's move
constexpr int kMaxSamples = 64;       // rays per finger and frame, at most
constexpr float kDabSpacing = 0.5f;   // dabs along a stroke, in brush radii
}  // namespace

PaintLayer& RubToClean::Layer() {
    if (!layer_) {
        // Size and colour are read only here, on the creating call; changing the fields later
        // leaves an existing layer as it is.
        const int size = std::clamp(resolution, kMinResolution, kMaxResolution);
        layer_ = std::make_unique<PaintLayer>(size, size, dirtColor);
        if (HasHost()) {
            if (auto* r = gameObject().GetComponent<Renderer>()) r->paintLayer = layer_.get();
        }
    }
    return *layer_;
}

SoftBrush RubToClean::Brush() const {
    return {brushRadius, brushHardness, brushStrength};
}

void RubToClean::Awake() {
    Layer();
}

void RubToClean::OnDestroy() {
    DetachLayer();
}

void RubToClean::DetachLayer() {
    if (!layer_ || !HasHost()) return;
    // Clears the pointer only while it still refers to this layer, so one hung there by other code
    // stays.
    if (auto* r = gameObject().GetComponent<Renderer>(); r && r->paintLayer == layer_.get())
        r->paintLayer = nullptr;
}

Camera* RubToClean::ViewCamera() const {
    // A chosen camera that is disabled or inactive gives null, not the main camera, and Update
    // then skips rubbing.
    if (cam) return cam->enabled() && cam->gameObject().activeInHierarchy() ? cam : nullptr;
    return MainCamera(host().Scenes());
}

std::optional<Vec2> RubToClean::UvUnder(const Camera& view, Vec2 screenPoint) const {
    const Ray ray = view.ScreenPointToRay(screenPoint);
    auto hit = host().RaycastWorld(ray.origin, ray.direction, maxDistance);
    if (!hit || &hit->gameObject() != &gameObject()) return std::nullopt;
    return SurfaceUv(*hit->collider, hit->point);
}

void RubToClean::Dab(Stroke& stroke, Vec2 uv) {
    Layer().Erase(uv, Brush());
    ++dabs_;
    stroke.onSurface = true;
    stroke.lastUv = uv;
    stroke.carry = 0.f;
}

void RubToClean::StrokeTo(Stroke& stroke, Vec2 uv) {
    PaintLayer& layer = Layer();
    const Vec2 scale(static_cast<float>(layer.width()), static_cast<float>(layer.height()));
    const float length = glm::length((uv - stroke.lastUv) * scale);
    // In texels: the defaults give 0.08 * 128 * 0.5 = 5.12. The half-texel floor keeps the step of
    // the loop below above zero.
    const float spacing = std::max(0.5f, brushRadius * scale.x * kDabSpacing);
    if (length <= 0.f) return;
    // Dabs at even spacing along the path, continuing the spacing of the previous moves.
    float at = spacing - stroke.carry;
    float last = 0.f;
    const SoftBrush brush = Brush();
    // With spacing 5.12, carry 2 and length 10, dabs fall at 3.12 and 8.24, leaving a carry of
    // 1.76. With length 2 none falls and the carry grows to 4.
    for (; at <= length; at += spacing) {
        layer.Erase(glm::mix(stroke.lastUv, uv, at / length), brush);
        ++dabs_;
        last = at;
    }
    stroke.carry = last > 0.f ? length - last : stroke.carry + length;
    stroke.lastUv = uv;
}

void RubToClean::Follow(Stroke& stroke, const Camera& view, Vec2 from, Vec2 to) {
    const float pixels = glm::length(to - from);
    // A 10 pixel move takes 3 rays. Beyond 256 pixels the cap holds and the rays spread out: 640
    // pixels puts them 10 apart.
    const int samples =
        std::clamp(static_cast<int>(std::ceil(pixels / kSamplePixels)), 1, kMaxSamples);
    // Starts at 1 because `from` is not sampled again; the last step lands exactly on `to`.
    for (int i = 1; i <= samples; ++i) {
        const Vec2 p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(samples));
        if (auto uv = UvUnder(view, p)) {
            if (stroke.onSurface)
                StrokeTo(stroke, *uv);
            else
                Dab(stroke, *uv);  // the finger has just come onto the surface
        } else {
            // Ends the contact, so the next hit starts with a fresh dab instead of a line drawn
            // across the gap.
            stroke.onSurface = false;
        }
    }
}

void RubToClean::Update() {
    const auto& touches = Input().touches();
    // Runs before the early return below, so strokes of lifted fingers go even while there is no
    // camera.
    std::erase_if(strokes_, [&](const Stroke& s) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == s.fingerId; });
    });
    const Camera* view = ViewCamera();
    const UiHost* ui = UiHostOf(*this);
    if (!view || !ui) return;
    for (const Touch& touch : touches) {
        if (ui->Ui().OwnsFinger(touch.fingerId)) continue;  // a finger on a button or a pad
        auto it = std::find_if(strokes_.begin(), strokes_.end(),
                               [&](const Stroke& s) { return s.fingerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (it == strokes_.end()) it = strokes_.insert(strokes_.end(), Stroke{touch.fingerId});
            *it = Stroke{touch.fingerId};
            if (auto uv = UvUnder(*view, touch.position)) Dab(*it, *uv);
            continue;
        }
        // A finger whose Began was not handled here, say because no camera was active, starts off
        // the surface.
        if (it == strokes_.end()) it = strokes_.insert(strokes_.end(), Stroke{touch.fingerId});
        if (touch.phase == TouchPhase::Stationary) continue;
        // Moved, or ended after a last move: follow the path of this frame.
        if (touch.deltaPosition != Vec2(0.f))
            Follow(*it, *view, touch.position - touch.deltaPosition, touch.position);
    }
}

}  // namespace engine
