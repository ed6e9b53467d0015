/*
 * Teaches the type registry to build the engine's own components from scene JSON. Each
 * registration ties a field name to a member, or to a reader function where the value needs
 * parsing, and a Validate step may then check the component, with an empty string meaning no
 * problem. Readers report a problem together with its JSON path through the load context and
 * return false, which their callers pass straight on. Button and animation targets are other
 * objects that may not have been read yet, so those checks are queued with ctx.Defer and run on
 * the object once it is found.
 */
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

// An empty result means the value is fine, as Validate expects. Zero is refused as well as
// negative numbers: a radius of 0 gives "a collider's radius must be above 0".
std::string PositiveProblem(const char* what, float v) {
    return v > 0.f ? std::string() : std::string("a collider's ") + what + " must be above 0";
}

/// "onClick": [{"target": "Path", "call": "Type.Operation", "arg": 2}]
bool ReadBindings(const TypeRegistry& types, UIButton& button, const Json& j, LoadContext& ctx,
                  const std::string& path) {
    if (!j.is_array())
        return ctx.Fail(path,
                        "expected an array of {\"target\", \"call\"}, got " + detail::Describe(j));
    // Sized once, before the loop, because each deferred check below keeps a pointer to its
    // element; growing the vector later would leave those pointers dangling. The entries stay null
    // until their target is found, and an empty array simply clears the list.
    button.onClick.assign(j.size(), nullptr);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& b = j[i];
        const std::string at = path + "/" + std::to_string(i);
        if (!b.is_object() || !b.contains("target") || !b["target"].is_string() ||
            !b.contains("call") || !b["call"].is_string())
            return ctx.Fail(at, "expected {\"target\": object path, \"call\": \"Type.Operation\"}");
        for (auto it = b.begin(); it != b.end(); ++it) {
            if (it.key() != "target" && it.key() != "call" && it.key() != "arg")
                return ctx.Fail(at + "/" + it.key(),
                                "unknown field \"" + it.key() + "\" (known: target, call, arg)");
        }
        const std::string call = b["call"].get<std::string>();
        // The split is at the first dot: "Door.Open" gives the type "Door" and the operation
        // "Open", while "A.B.C" would look for an operation named "B.C".
        const auto dot = call.find('.');
        if (dot == std::string::npos)
            return ctx.Fail(at + "/call", "expected \"Type.Operation\", got \"" + call + "\"");
        const std::string typeName = call.substr(0, dot);
        const std::string method = call.substr(dot + 1);
        // Type and operation are checked right away, since they need only the registry; the target
        // object has to wait. A misspelt call is therefore reported at "/call" whether or not the
        // target exists.
        const TypeInfo* info = types.Find(typeName);
        if (!info) return ctx.Fail(at + "/call", "unknown type \"" + typeName + "\"");
        const TypeInfo::Method* m = info->FindMethod(method);
        if (!m)
            return ctx.Fail(at + "/call",
                            "\"" + typeName + "\" has no button operation \"" + method + "\"");
        int arg = 0;
        if (m->takesInt) {
            if (!b.contains("arg"))
                return ctx.Fail(at, "\"" + call + "\" needs an integer \"arg\"");
            if (!FieldReader<int>::Read(b["arg"], arg, ctx, at + "/arg")) return false;
        } else if (b.contains("arg")) {
            return ctx.Fail(at + "/arg", "\"" + call + "\" takes no argument");
        }
        auto* slot = &button.onClick[i];
        // Copied by value, so the callback made below does not depend on the registry entry that m
        // points to.
        const TypeInfo::Method operation = *m;
        ctx.Defer(at + "/target", b["target"].get<std::string>(),
                  [slot, typeName, operation, arg](GameObject& target) {
                      // The first component whose type name matches is bound, and further ones on
                      // the same object are left alone.
                      for (const auto& c : target.components()) {
                          if (c->typeName() != typeName) continue;
                          // A weak reference, because the button can outlive its target: a click
                          // after the target is gone then does nothing.
                          WeakRef<Component> ref(c.get());
                          *slot = [ref, operation, arg] {
                              if (Component* live = ref.Get()) operation.call(*live, arg);
                          };
                          return std::string();
                      }
                      return detail::ComponentProblem(target, typeName, false);
                  });
    }
    return true;
}

/// The path of `object` as seen from `base` (the prefab instance being read, or the scene root).
std::string PathFrom(GameObject& object, const GameObject* base) {
    // Built from the object upwards, with base's own name left out: for Hinge below Door below
    // House the result is "Door/Hinge" when base is House, and "House/Door/Hinge" when base is
    // null and House is the root.
    std::string path = object.name;
    for (GameObject* p = object.parent(); p && p != base; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

/// "keys": [[time, [x, y, z]], ...] with strictly increasing times; `n` numbers per value.
bool ReadKeys(AnimationTrack& track, const Json& j, int n, LoadContext& ctx,
              const std::string& path) {
    if (!j.is_array() || j.empty())
        return ctx.Fail(path,
                        "expected an array of [time, [values]] keys, got " + detail::Describe(j));
    track.keys.assign(j.size(), {});
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const Json& k = j[i];
        if (!k.is_array() || k.size() != 2)
            return ctx.Fail(at, "expected [time, [" + std::to_string(n) + " numbers]], got " +
                                    detail::Describe(k));
        AnimationKey& key = track.keys[i];
        if (!detail::ReadFloats(k[0], &key.time, 1, ctx, at + "/0")) return false;
        if (!detail::ReadFloats(k[1], &key.value[0], n, ctx, at + "/1")) return false;
        // Each key is compared with the one before it, and equal times are refused as well: times
        // 0, 0.5, 0.5 fail at the third key, with a path ending in "/2/0". The gap between
        // neighbouring keys is therefore above zero.
        if (i > 0 && !(key.time > track.keys[i - 1].time))
            return ctx.Fail(at + "/0", "key times must increase");
        // Testing the first key is enough, because the rule above puts every later one after it.
        if (i == 0 && key.time < 0.f) return ctx.Fail(at + "/0", "key times start at 0 or later");
    }
    return true;
}

// Fills one track of a clip that ReadClips has already placed in the animator. Shape, names and
// keys are checked at once; whether the target exists, and has the component its property needs,
// is left to a deferred check.
bool ReadTrack(Animator& a, AnimationTrack& track, const Json& j, LoadContext& ctx,
               const std::string& path) {
    if (!j.is_object())
        return ctx.Fail(path,
                        "expected a track {target, property, keys}, got " + detail::Describe(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "target" && it.key() != "property" && it.key() != "keys")
            return ctx.Fail(path + "/" + it.key(),
                            "unknown field \"" + it.key() + "\" (known: target, property, keys)");
    }
    if (!j.contains("target") || !j["target"].is_string() || j["target"].get<std::string>().empty())
        return ctx.Fail(path + "/target",
                        "expected the path of an object below the animator's object");
    track.target = j["target"].get<std::string>();
    if (!j.contains("property") || !j["property"].is_string() ||
        !ParseAnimatedProperty(j["property"].get<std::string>(), track.property))
        return ctx.Fail(
            path + "/property",
            "expected one of position, rotation, scale, anchoredPosition, sizeDelta, got " +
                (j.contains("property") ? detail::Describe(j["property"])
                                        : std::string("nothing")));
    // The two UI properties take two numbers per key and the others three: sizeDelta reads [0.5,
    // [100, 40]], position reads [0.5, [0, 1, 0]].
    const bool ui = track.property == AnimatedProperty::AnchoredPosition ||
                    track.property == AnimatedProperty::SizeDelta;
    if (!j.contains("keys"))
        return ctx.Fail(path + "/keys", "missing: expected an array of [time, [values]] keys");
    if (!ReadKeys(track, j["keys"], ui ? 2 : 3, ctx, path + "/keys")) return false;
    // The target must exist below the animator; checked once every object is read.
    const std::string full = PathFrom(a.gameObject(), ctx.base) + "/" + track.target;
    const bool needsRect = ui;
    // The track's target is relative to the animator's object, so "Hinge" on a root object "Door"
    // is looked up as "Door/Hinge". The check captures only a flag, and so holds no pointer into
    // the clip or the JSON that would have to stay valid until it runs.
    ctx.Defer(path + "/target", full, [needsRect](GameObject& target) {
        if (needsRect && !target.GetComponent<RectTransform>())
            return "object \"" + target.Path() + "\" has no RectTransform for a UI track";
        return std::string();
    });
    return true;
}

/// "clips": [{"name", "parameter", "loop", "speed", "rewind", "tracks": [...]}]
bool ReadClips(Animator& a, const Json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_array())
        return ctx.Fail(path, "expected an array of clips, got " + detail::Describe(j));
    a.clips.assign(j.size(), {});
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const Json& c = j[i];
        AnimationClip& clip = a.clips[i];
        if (!c.is_object())
            return ctx.Fail(at, "expected a clip object, got " + detail::Describe(c));
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            // The simple fields report through ok, which is tested once at the end of the round;
            // tracks and unknown keys return on their own. A key that is absent leaves the clip's
            // default value in place.
            bool ok = true;
            if (k == "name")
                ok = FieldReader<std::string>::Read(it.value(), clip.name, ctx, at + "/name");
            else if (k == "parameter")
                ok = FieldReader<std::string>::Read(it.value(), clip.parameter, ctx,
                                                    at + "/parameter");
            else if (k == "loop")
                ok = FieldReader<bool>::Read(it.value(), clip.loop, ctx, at + "/loop");
            else if (k == "speed")
                ok = FieldReader<float>::Read(it.value(), clip.speed, ctx, at + "/speed");
            else if (k == "rewind")
                ok = FieldReader<bool>::Read(it.value(), clip.rewind, ctx, at + "/rewind");
            else if (k == "tracks") {
                if (!it.value().is_array() || it.value().empty())
                    return ctx.Fail(at + "/tracks", "expected an array of tracks, got " +
                                                        detail::Describe(it.value()));
                clip.tracks.assign(it.value().size(), {});
                for (std::size_t t = 0; t < it.value().size(); ++t) {
                    if (!ReadTrack(a, clip.tracks[t], it.value()[t], ctx,
                                   at + "/tracks/" + std::to_string(t)))
                        return false;
                }
            } else {
                return ctx.Fail(at + "/" + k,
                                "unknown field \"" + k +
                                    "\" (known: name, parameter, loop, speed, rewind, tracks)");
            }
            if (!ok) return false;
        }
        // The loop catches an empty "tracks" array, but only a test after it can notice that the
        // key is absent altogether.
        if (clip.tracks.empty())
            return ctx.Fail(at + "/tracks", "missing: a clip needs at least one track");
        if (!(clip.speed > 0.f)) return ctx.Fail(at + "/speed", "a clip's speed must be above 0");
    }
    return true;
}

/// Every clip plays on "always" or on a parameter the animator declares (catches typos).
std::string CheckClipParameters(const Animator& a) {
    // Runs as the Animator's Validate step because it needs both the clips and the parameters,
    // while ReadClips handles only its own field. A clip on "isOpen" fails when "parameters"
    // declares only "open". The first bad clip ends the search.
    for (const AnimationClip& clip : a.clips) {
        if (clip.parameter == AnimationClip::kAlways || a.parameters().count(clip.parameter))
            continue;
        return "clip \"" + clip.name + "\" plays on the parameter \"" + clip.parameter +
               "\", which \"parameters\" does not declare (or use \"always\")";
    }
    return {};
}

template <class T>
void GraphicFields(TypeBuilder<T>& t) {
    t.Field("color", &UIGraphic::color).Field("raycastTarget", &UIGraphic::raycastTarget);
}

}  // namespace

// The quoted names are the scene data format, so existing scenes no longer match after one is
// renamed. The Button reader also keeps the registry by reference, so the registry must stay alive
// for as long as scenes are read through it.
void RegisterEngineComponents(TypeRegistry& types) {
    types.Register<Renderer>("Renderer")
        .Property(
            "mesh",
            [](Renderer& r, const Json& j, LoadContext& ctx, const std::string& path) {
                // The string test must come first, since get<std::string>() needs a string value.
                // On success the parser writes straight into r.mesh; the material, icon and
                // alignment readers below work the same way.
                if (!j.is_string() || !ParsePrimitive(j.get<std::string>(), r.mesh))
                    return ctx.Fail(
                        path,
                        "expected one of Box, Sphere, Cylinder, Capsule, Quad, Plane, RoundedBox, "
                        "Cone, Cup, Bowl, Bottle, Torus, Arrow, LowSphere, LowCapsule, got " +
                            detail::Describe(j));
                return true;
            })
        .Field("color", &Renderer::color)
        .Field("transparent", &Renderer::transparent)
        .Property("material",
                  [](Renderer& r, const Json& j, LoadContext& ctx, const std::string& path) {
                      if (!j.is_string() || !ParseMaterial(j.get<std::string>(), r.material))
                          return ctx.Fail(path,
                                          "expected one of None, Wood, Tiles, Fabric, Plaster, "
                                          "Metal, Glass, got " +
                                              detail::Describe(j));
                      return true;
                  })
        .Field("occlusion", &Renderer::occlusion)
        .Field("unlit", &Renderer::unlit)
        .Validate([](const Renderer& r) {
            return r.occlusion >= 0.f && r.occlusion <= 1.f
                       ? std::string()
                       : std::string("a renderer's occlusion must be from 0 to 1");
        });

    // Adds the fields shared by the three collider types. It is generic so that it accepts each of
    // their builders, and returns the builder so the type's own fields can be chained after the
    // call.
    auto colliderFields = [](auto builder) {
        builder.Field("center", &Collider::center)
            .Field("isTrigger", &Collider::isTrigger)
            .Field("friction", &Collider::friction);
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
            // The radius problem wins when both are wrong, so one message is shown at a time. A
            // height below twice the radius passes here; the physics bridge raises it when it
            // builds the shape.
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
            return b.mass > 0.f && b.drag >= 0.f
                       ? std::string()
                       : std::string("a rigid body needs mass above 0 and drag of 0 or more");
        });

    types.Register<Animator>("Animator")
        .Property("parameters",
                  [](Animator& a, const Json& j, LoadContext& ctx, const std::string& path) {
                      if (!j.is_object())
                          return ctx.Fail(path, "expected an object of bool parameters");
                      for (auto it = j.begin(); it != j.end(); ++it) {
                          if (!it.value().is_boolean())
                              return ctx.Fail(path + "/" + it.key(), "expected true or false");
                          // The value given here is the parameter's starting state, and the names
                          // set here are ones CheckClipParameters accepts. Reading stops at the
                          // first value that is not a bool.
                          a.SetBool(it.key(), it.value().get<bool>());
                      }
                      return true;
                  })
        .Property("clips", ReadClips)
        .Validate(CheckClipParameters);

    types.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("effect", &AudioSource::effect)
        .Field("positional", &AudioSource::positional)
        .Field("endClip", &AudioSource::endClip);

    types.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("viewport", &Camera::viewport)
        .Field("background", &Camera::background)
        .Validate([](const Camera& c) {
            // The limits keep a perspective projection defined: at 0 or 180 degrees the tangent of
            // the half angle is 0 or unbounded, and equal near and far planes leave no depth range
            // to divide by.
            return c.fieldOfView > 0.f && c.fieldOfView < 180.f && c.nearClip > 0.f &&
                           c.farClip > c.nearClip
                       ? std::string()
                       : std::string(
                             "a camera needs 0 < fieldOfView < 180 and 0 < nearClip < farClip");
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

    // Kept in a named variable because GraphicFields takes its builder by non-const reference,
    // which a temporary cannot bind to. Text and Bar do the same.
    auto image = types.Register<UIImage>("Image");
    GraphicFields(image);
    image.Field("cornerRadius", &UIImage::cornerRadius)
        .Field("hideWhenTextEmpty", &UIImage::hideWhenTextEmpty)
        .Property(
            "icon", [](UIImage& im, const Json& j, LoadContext& ctx, const std::string& path) {
                if (!j.is_string() || !ParseUiIcon(j.get<std::string>(), im.icon))
                    return ctx.Fail(path,
                                    "expected one of None, Pause, Resume, Home, Use, Jump, Water, "
                                    "Food, Baby, Gem, SoundOn, SoundOff, got " +
                                        detail::Describe(j));
                return true;
            });

    auto text = types.Register<UIText>("Text");
    GraphicFields(text);
    text.Field("fontSize", &UIText::fontSize)
        .Field("bold", &UIText::bold)
        .Property("text",
                  [](UIText& t, const Json& j, LoadContext& ctx, const std::string& path) {
                      // Read into a local first, so a failed read leaves the element as it was.
                      std::string s;
                      if (!FieldReader<std::string>::Read(j, s, ctx, path)) return false;
                      t.SetInitialText(std::move(s));
                      return true;
                  })
        .Property("alignment", [](UIText& t, const Json& j, LoadContext& ctx,
                                  const std::string& path) {
            if (!j.is_string() || !ParseTextAlign(j.get<std::string>(), t.alignment))
                return ctx.Fail(path,
                                "expected one of UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, "
                                "LowerCenter, MiddleRight, got " +
                                    detail::Describe(j));
            return true;
        });

    auto bar = types.Register<UIBar>("Bar");
    GraphicFields(bar);
    bar.Field("minValue", &UIBar::minValue)
        .Field("maxValue", &UIBar::maxValue)
        .Field("value", &UIBar::value)
        .Field("fillColor", &UIBar::fillColor);

    // The reader looks up the bound types when scene data is read, not now, so a button may call
    // types that are registered after this function has run.
    types.Register<UIButton>("Button")
        .Field("interactable", &UIButton::interactable)
        .Property("onClick",
                  [&types](UIButton& b, const Json& j, LoadContext& ctx, const std::string& path) {
                      return ReadBindings(types, b, j, ctx, path);
                  });
}

}  // namespace engine
