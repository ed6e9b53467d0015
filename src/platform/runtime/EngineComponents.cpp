#include "platform/runtime/EngineComponents.h"

#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"

namespace engine {
namespace {

std::string PositiveProblem(const char* what, float v) {
    return v > 0.f ? std::string() : std::string("a collider's ") + what + " must be above 0";
}

/// "onClick": [{"target": "Path", "call": "Type.Operation", "arg": 2}]
bool ReadBindings(const TypeRegistry& types, UIButton& button, const Json& j, LoadContext& ctx,
                  const std::string& path) {
    if (!j.is_array()) return ctx.Fail(path, "expected an array of {\"target\", \"call\"}, got " + detail::Describe(j));
    button.onClick.assign(j.size(), nullptr);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& b = j[i];
        const std::string at = path + "/" + std::to_string(i);
        if (!b.is_object() || !b.contains("target") || !b["target"].is_string() || !b.contains("call") ||
            !b["call"].is_string())
            return ctx.Fail(at, "expected {\"target\": object path, \"call\": \"Type.Operation\"}");
        for (auto it = b.begin(); it != b.end(); ++it) {
            if (it.key() != "target" && it.key() != "call" && it.key() != "arg")
                return ctx.Fail(at + "/" + it.key(), "unknown field \"" + it.key() + "\" (known: target, call, arg)");
        }
        const std::string call = b["call"].get<std::string>();
        const auto dot = call.find('.');
        if (dot == std::string::npos) return ctx.Fail(at + "/call", "expected \"Type.Operation\", got \"" + call + "\"");
        const std::string typeName = call.substr(0, dot);
        const std::string method = call.substr(dot + 1);
        const TypeInfo* info = types.Find(typeName);
        if (!info) return ctx.Fail(at + "/call", "unknown type \"" + typeName + "\"");
        const TypeInfo::Method* m = info->FindMethod(method);
        if (!m) return ctx.Fail(at + "/call", "\"" + typeName + "\" has no button operation \"" + method + "\"");
        int arg = 0;
        if (m->takesInt) {
            if (!b.contains("arg")) return ctx.Fail(at, "\"" + call + "\" needs an integer \"arg\"");
            if (!FieldReader<int>::Read(b["arg"], arg, ctx, at + "/arg")) return false;
        } else if (b.contains("arg")) {
            return ctx.Fail(at + "/arg", "\"" + call + "\" takes no argument");
        }
        auto* slot = &button.onClick[i];
        auto callFn = m->call;
        ctx.Defer(at + "/target", b["target"].get<std::string>(), [slot, typeName, callFn, arg](GameObject& target) {
            for (const auto& c : target.components()) {
                if (c->typeName() != typeName) continue;
                WeakRef<Component> ref(c.get());
                *slot = [ref, callFn, arg] {
                    if (Component* live = ref.Get()) callFn(*live, arg);
                };
                return std::string();
            }
            return detail::ComponentProblem(target, typeName, false);
        });
    }
    return true;
}

template <class T>
void GraphicFields(TypeBuilder<T>& t) {
    t.Field("color", &UIGraphic::color).Field("raycastTarget", &UIGraphic::raycastTarget);
}

}  // namespace

void RegisterEngineComponents(TypeRegistry& types) {
    types.Register<Renderer>("Renderer")
        .Property("mesh",
                  [](Renderer& r, const Json& j, LoadContext& ctx, const std::string& path) {
                      if (!j.is_string() || !ParsePrimitive(j.get<std::string>(), r.mesh))
                          return ctx.Fail(path, "expected one of Box, Sphere, Cylinder, Capsule, Quad, Plane, got " +
                                                    detail::Describe(j));
                      return true;
                  })
        .Field("color", &Renderer::color);

    auto colliderFields = [](auto builder) {
        builder.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger).Field("friction", &Collider::friction);
        return builder;
    };
    colliderFields(types.Register<BoxCollider>("BoxCollider"))
        .Field("size", &BoxCollider::size)
        .Validate([](const BoxCollider& c) {
            return c.size.x > 0.f && c.size.y > 0.f && c.size.z > 0.f
                       ? std::string()
                       : std::string("a box collider's size must be above 0 on every axis");
        });
    colliderFields(types.Register<SphereCollider>("SphereCollider"))
        .Field("radius", &SphereCollider::radius)
        .Validate([](const SphereCollider& c) { return PositiveProblem("radius", c.radius); });
    colliderFields(types.Register<CapsuleCollider>("CapsuleCollider"))
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Validate([](const CapsuleCollider& c) {
            std::string p = PositiveProblem("radius", c.radius);
            return p.empty() ? PositiveProblem("height", c.height) : p;
        });

    types.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Validate([](const Rigidbody& b) {
            return b.mass > 0.f && b.drag >= 0.f ? std::string()
                                                 : std::string("a rigid body needs mass above 0 and drag of 0 or more");
        });

    types.Register<Animator>("Animator").Property(
        "parameters", [](Animator& a, const Json& j, LoadContext& ctx, const std::string& path) {
            if (!j.is_object()) return ctx.Fail(path, "expected an object of bool parameters");
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!it.value().is_boolean()) return ctx.Fail(path + "/" + it.key(), "expected true or false");
                a.SetBool(it.key(), it.value().get<bool>());
            }
            return true;
        });

    types.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("playOnAwake", &AudioSource::playOnAwake);

    types.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("viewport", &Camera::viewport)
        .Field("background", &Camera::background)
        .Validate([](const Camera& c) {
            return c.fieldOfView > 0.f && c.fieldOfView < 180.f && c.nearClip > 0.f && c.farClip > c.nearClip
                       ? std::string()
                       : std::string("a camera needs 0 < fieldOfView < 180 and 0 < nearClip < farClip");
        });

    types.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);
    types.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);

    auto image = types.Register<UIImage>("Image");
    GraphicFields(image);
    image.Field("cornerRadius", &UIImage::cornerRadius);

    auto text = types.Register<UIText>("Text");
    GraphicFields(text);
    text.Field("fontSize", &UIText::fontSize)
        .Field("bold", &UIText::bold)
        .Property("text",
                  [](UIText& t, const Json& j, LoadContext& ctx, const std::string& path) {
                      std::string s;
                      if (!FieldReader<std::string>::Read(j, s, ctx, path)) return false;
                      t.SetInitialText(std::move(s));
                      return true;
                  })
        .Property("alignment", [](UIText& t, const Json& j, LoadContext& ctx, const std::string& path) {
            if (!j.is_string() || !ParseTextAlign(j.get<std::string>(), t.alignment))
                return ctx.Fail(path, "expected one of UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, "
                                      "LowerCenter, MiddleRight, got " + detail::Describe(j));
            return true;
        });

    auto bar = types.Register<UIBar>("Bar");
    GraphicFields(bar);
    bar.Field("minValue", &UIBar::minValue)
        .Field("maxValue", &UIBar::maxValue)
        .Field("value", &UIBar::value)
        .Field("fillColor", &UIBar::fillColor);

    types.Register<UIButton>("Button")
        .Field("interactable", &UIButton::interactable)
        .Property("onClick", [&types](UIButton& b, const Json& j, LoadContext& ctx, const std::string& path) {
            return ReadBindings(types, b, j, ctx, path);
        });
}

}  // namespace engine
