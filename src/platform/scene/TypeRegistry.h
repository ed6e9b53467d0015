#pragma once
// The names scene data may use: component and behaviour types, their fields and the operations
// that buttons can call. A type registers beside itself, in its own .cpp, and a list gathers
// the types (`registry.Add<DetectObject, DoorController, ...>()`):
//
//   class NextMenu : public engine::Behaviour {
//       static constexpr const char* kTypeName = "NextMenu";    // the name scenes use
//       static void Describe(engine::TypeBuilder<NextMenu>& type);
//   };
//   void NextMenu::Describe(engine::TypeBuilder<NextMenu>& type) {
//       type.Field("loadingPanel", &NextMenu::loadingPanel)    // GameObject*: an object path
//           .Method("GoNextLevel", &NextMenu::GoNextLevel)     // void(int) takes "arg" instead
//           .Static(&levelNo, 0);    // kept across scenes; put back by ResetStatics
//   }
//
// A field is kept as its member pointer and one plain reader per owner and field type, so a
// field costs no closure or type name of its own in the program.
//
// Field types read from JSON: bool, int, float, std::string, Vec2/3/4 (arrays), string lists,
// GameObject* and T* for a component type T (a path "A/B", or "A/B:Type"), vectors of those, and
// records (structs with a static Describe(RecordBuilder<R>&)).
//
// A type assembled from parts (a class that inherits the fields of several part classes)
// registers each part beside its members, and says which parts a loaded component uses:
//
//   void ToastMaking::Describe(engine::PartBuilder<ToastMaking>& part) {
//       part.Field("toasterRenderer", &ToastMaking::toasterRenderer);   // required reference
//   }
//   void Level01::Describe(engine::TypeBuilder<Level01>& type) {
//       type.Part<ToastMaking>()                                  // ToastMaking::kPartName
//           .ActiveParts([](const Level01& l) { return PartsOfLevel(l.levelIndex); }, ...);
//   }
//
// A part's object and component references are required wherever the part is active: a scene
// that leaves one unset fails to load, naming the object and the field.

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadContext.h"

namespace engine {

using Json = nlohmann::json;

/// Reads one JSON value into a field; returns false after ctx.Fail.
template <class F, class Enable = void>
struct FieldReader;

template <class R>
class RecordBuilder;

namespace detail {
std::string Describe(const Json& j);  // "a string \"x\"", "an array", ... for messages
bool ReadFloats(const Json& j, float* out, int n, LoadContext& ctx, const std::string& path);
std::string ComponentProblem(GameObject& target, const std::string& typeName, bool found);
/// Resolves a component reference once every object exists: the first component of the object
/// at `objectPath` (named `typeName`, if given) that `take` accepts goes into `slot`.
void DeferComponent(LoadContext& ctx, const std::string& path, const std::string& objectPath,
                    const std::string& typeName, void* slot, bool (*take)(Component&, void*));
template <class T>
bool TakeComponent(Component& c, void* slot) {
    T* t = dynamic_cast<T*>(&c);
    if (t) *static_cast<T**>(slot) = t;
    return t != nullptr;
}
}  // namespace detail

template <>
struct FieldReader<bool> {
    static constexpr const char* kExpected = "true or false";
    static bool Read(const Json& j, bool& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_boolean())
            return ctx.Fail(path,
                            std::string("expected ") + kExpected + ", got " + detail::Describe(j));
        out = j.get<bool>();
        return true;
    }
};

template <>
struct FieldReader<int> {
    static bool Read(const Json& j, int& out, LoadContext& ctx, const std::string& path) {
        // An unsigned value above the signed range (2^64 - 1) would read back as -1.
        if (!j.is_number_integer() ||
            (j.is_number_unsigned() && j.get<unsigned long long>() > INT32_MAX) ||
            j.get<long long>() < INT32_MIN || j.get<long long>() > INT32_MAX)
            return ctx.Fail(path, "expected a 32-bit integer, got " + detail::Describe(j));
        out = static_cast<int>(j.get<long long>());
        return true;
    }
};

template <>
struct FieldReader<float> {
    static bool Read(const Json& j, float& out, LoadContext& ctx, const std::string& path) {
        return detail::ReadFloats(j, &out, 1, ctx, path);
    }
};

template <>
struct FieldReader<std::string> {
    static bool Read(const Json& j, std::string& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_string()) return ctx.Fail(path, "expected a string, got " + detail::Describe(j));
        out = j.get<std::string>();
        return true;
    }
};

template <int N>
struct FieldReader<glm::vec<N, float, glm::defaultp>> {
    static bool Read(const Json& j, glm::vec<N, float, glm::defaultp>& out, LoadContext& ctx,
                     const std::string& path) {
        return detail::ReadFloats(j, &out[0], N, ctx, path);
    }
};

template <>
struct FieldReader<GameObject*> {
    static bool Read(const Json& j, GameObject*& out, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string() || j.get<std::string>().empty())
            return ctx.Fail(path, "expected an object path, got " + detail::Describe(j));
        GameObject** slot = &out;
        ctx.Defer(path, j.get<std::string>(), [slot](GameObject& target) {
            *slot = &target;
            return std::string();
        });
        return true;
    }
};

/// A component reference: "Path/To/Object" (its component of type T) or "Path:Type".
template <class T>
struct FieldReader<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Read(const Json& j, T*& out, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string() || j.get<std::string>().empty())
            return ctx.Fail(path, "expected a component path, got " + detail::Describe(j));
        std::string text = j.get<std::string>();
        std::string typeName;
        if (auto colon = text.rfind(':'); colon != std::string::npos) {
            typeName = text.substr(colon + 1);
            text = text.substr(0, colon);
        }
        detail::DeferComponent(ctx, path, text, typeName, &out, &detail::TakeComponent<T>);
        return true;
    }
};

template <class E>
struct FieldReader<std::vector<E>> {
    static bool Read(const Json& j, std::vector<E>& out, LoadContext& ctx,
                     const std::string& path) {
        if (!j.is_array()) return ctx.Fail(path, "expected an array, got " + detail::Describe(j));
        out.clear();
        out.resize(j.size());  // elements keep their addresses: references fill them later
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldReader<E>::Read(j[i], out[i], ctx, path + "/" + std::to_string(i)))
                return false;
        }
        return true;
    }
};

/// What a field holds, as the schema dump names it ("bool", "object", "component Renderer",
/// "list of object", ...), and whether it is a reference to a scene object or component.
template <class F, class Enable = void>
struct FieldKind {
    static std::string Name() { return "record"; }
    static constexpr bool kReference = false;
};
template <>
struct FieldKind<bool> {
    static std::string Name() { return "bool"; }
    static constexpr bool kReference = false;
};
template <>
struct FieldKind<int> {
    static std::string Name() { return "int"; }
    static constexpr bool kReference = false;
};
template <>
struct FieldKind<float> {
    static std::string Name() { return "float"; }
    static constexpr bool kReference = false;
};
template <>
struct FieldKind<std::string> {
    static std::string Name() { return "string"; }
    static constexpr bool kReference = false;
};
template <int N>
struct FieldKind<glm::vec<N, float, glm::defaultp>> {
    static std::string Name() { return "vec" + std::to_string(N); }
    static constexpr bool kReference = false;
};
template <>
struct FieldKind<GameObject*> {
    static std::string Name() { return "object"; }
    static constexpr bool kReference = true;
};
template <class T>
struct FieldKind<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string Name() { return "component"; }
    static constexpr bool kReference = true;
};
template <class E>
struct FieldKind<std::vector<E>> {
    static std::string Name() { return "list of " + FieldKind<E>::Name(); }
    static constexpr bool kReference = false;
};

namespace detail {
/// A member pointer (to a field or an operation) kept as plain bytes, so that one plain function
/// per owner and field type reads every such field: no closure, no `std::function` and no type
/// name per field.
class MemberBytes {
public:
    MemberBytes() = default;
    template <class M>
    explicit MemberBytes(M member) {
        static_assert(std::is_trivially_copyable_v<M> && sizeof(M) <= sizeof(bytes_));
        std::memcpy(bytes_, &member, sizeof(M));
    }
    template <class M>
    M As() const {
        M member{};
        std::memcpy(&member, bytes_, sizeof(M));
        return member;
    }

private:
    alignas(void*) unsigned char bytes_[2 * sizeof(void*)] = {};
};

/// Any plain function, kept as one pointer type and cast back to its own before a call.
using AnyFunction = void (*)();
template <class F>
AnyFunction Erase(F* f) {
    return reinterpret_cast<AnyFunction>(f);
}
template <class F>
F* Restore(AnyFunction f) {
    return reinterpret_cast<F*>(f);
}

/// The view of a component of type T as its base (or part) Object.
template <class T, class Object>
Object& CastTo(Component& c) {
    return static_cast<T&>(c);
}
}  // namespace detail

/// A record field (a settings struct with a static Describe).
template <class R>
struct FieldReader<R, std::void_t<decltype(R::Describe(std::declval<RecordBuilder<R>&>()))>> {
    static bool Read(const Json& j, R& out, LoadContext& ctx, const std::string& path);
};

/// The fields of a record or a component type.
template <class T>
struct FieldTable {
    struct Entry {
        std::string name;
        /// Reads `j` into this entry's field of `target`.
        bool (*read)(const Entry& e, T& target, const Json& j, LoadContext& ctx,
                     const std::string& path) = nullptr;
        std::string kind;       ///< what it holds, for the schema dump
        std::string part;       ///< the part that declares it ("" for a plain type)
        bool required = false;  ///< a reference the scene must set where its part is active
        /// References: whether the scene set it (null for other fields).
        bool (*isSet)(const Entry& e, const T& target) = nullptr;
        detail::MemberBytes member;           ///< the field's member pointer
        detail::AnyFunction owner = nullptr;  ///< `T&` to the class that holds the field
        std::function<bool(T&, const Json&, LoadContext&, const std::string&)>
            readByHand;  ///< a field read by hand (`Property`)

        bool Read(T& target, const Json& j, LoadContext& ctx, const std::string& path) const {
            return read(*this, target, j, ctx, path);
        }
        bool IsSet(const T& target) const { return isSet(*this, target); }
    };
    std::vector<Entry> entries;

    bool ReadObject(T& target, const Json& j, LoadContext& ctx, const std::string& path,
                    const std::vector<std::string>& skip) const {
        if (!j.is_object()) return ctx.Fail(path, "expected an object, got " + detail::Describe(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
            const Entry* e = Find(it.key());
            if (!e)
                return ctx.Fail(path + "/" + it.key(),
                                "unknown field \"" + it.key() + "\"" + Known());
            if (!e->Read(target, it.value(), ctx, path + "/" + it.key())) return false;
        }
        return true;
    }
    const Entry* Find(const std::string& name) const {
        for (const Entry& e : entries) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
    std::string Known() const {
        if (entries.empty()) return " (this type has no fields)";
        std::string s = " (known: ";
        for (std::size_t i = 0; i < entries.size(); ++i)
            s += (i ? ", " : "") + entries[i].name;
        return s + ")";
    }
};

namespace detail {
/// Reads a field `F Object::*` of a component, seen through the entry's cast to Object.
template <class Object, class F>
bool ReadMember(const FieldTable<Component>::Entry& e, Component& c, const Json& j,
                LoadContext& ctx, const std::string& path) {
    Object& o = Restore<Object&(Component&)>(e.owner)(c);
    return FieldReader<F>::Read(j, o.*e.member.As<F Object::*>(), ctx, path);
}
/// Whether the scene set a reference field `F Object::*` (the component is only read).
template <class Object, class F>
bool MemberIsSet(const FieldTable<Component>::Entry& e, const Component& c) {
    const Object& o = Restore<Object&(Component&)>(e.owner)(const_cast<Component&>(c));
    return o.*e.member.As<F Object::*>() != nullptr;
}
template <class R, class F>
bool ReadRecordMember(const typename FieldTable<R>::Entry& e, R& r, const Json& j, LoadContext& ctx,
                      const std::string& path) {
    return FieldReader<F>::Read(j, r.*e.member.template As<F R::*>(), ctx, path);
}
template <class T>
bool ReadByHand(const typename FieldTable<T>::Entry& e, T& target, const Json& j, LoadContext& ctx,
                const std::string& path) {
    return e.readByHand(target, j, ctx, path);
}
}  // namespace detail

template <class R>
class RecordBuilder {
public:
    template <class F>
    RecordBuilder& Field(std::string name, F R::*member) {
        typename FieldTable<R>::Entry e;
        e.name = std::move(name);
        e.read = &detail::ReadRecordMember<R, F>;
        e.kind = FieldKind<F>::Name();
        e.member = detail::MemberBytes(member);
        table_.entries.push_back(std::move(e));
        return *this;
    }
    const FieldTable<R>& table() const { return table_; }

private:
    FieldTable<R> table_;
};

template <class R>
bool FieldReader<R, std::void_t<decltype(R::Describe(std::declval<RecordBuilder<R>&>()))>>::Read(
    const Json& j, R& out, LoadContext& ctx, const std::string& path) {
    static const RecordBuilder<R> builder = [] {
        RecordBuilder<R> b;
        R::Describe(b);
        return b;
    }();
    return builder.table().ReadObject(out, j, ctx, path, {});
}

/// One process-wide static of a type and how it goes back to its start value: a variable and
/// the value it starts with, or a function that resets several (a table of flags).
struct StaticReset {
    const void* variable = nullptr;  ///< null for a reset function
    void (*resetFunction)() = nullptr;
    std::function<void()> assign;  ///< puts the variable's start value back

    void Run() const { resetFunction ? resetFunction() : assign(); }
    bool Same(const StaticReset& o) const {
        return variable ? variable == o.variable : resetFunction == o.resetFunction;
    }
};

namespace detail {
template <class V>
StaticReset StaticValue(V* variable, V value) {
    return {variable, nullptr, [variable, value] { *variable = value; }};
}
}  // namespace detail

/// A button operation: a member function `void()` or `void(int)` of the class the cast gives.
struct MethodEntry {
    std::string name;
    bool takesInt = false;
    void (*invoke)(const MethodEntry& m, Component& c, int arg) = nullptr;
    detail::MemberBytes function;         ///< the member function pointer
    detail::AnyFunction owner = nullptr;  ///< `Component&` to the class that has it

    void call(Component& c, int arg) const { invoke(*this, c, arg); }
};

/// A check of a loaded component (`Validate`): "" or what is wrong with it.
struct ComponentCheck {
    std::string (*run)(detail::AnyFunction check, const Component& c) = nullptr;
    detail::AnyFunction check = nullptr;

    explicit operator bool() const { return run != nullptr; }
    std::string operator()(const Component& c) const { return run(check, c); }
};

namespace detail {
template <class Object, class Owner, bool kTakesInt>
void InvokeMember(const MethodEntry& m, Component& c, int arg) {
    Owner& o = Restore<Object&(Component&)>(m.owner)(c);
    if constexpr (kTakesInt)
        (o.*m.function.As<void (Owner::*)(int)>())(arg);
    else
        (o.*m.function.As<void (Owner::*)()>())();
}
template <class T>
std::string RunCheck(AnyFunction check, const Component& c) {
    return Restore<std::string(const T&)>(check)(static_cast<const T&>(c));
}
template <class T>
std::unique_ptr<Component> Create() {
    return std::make_unique<T>();
}
}  // namespace detail

/// A registered type: how to create it, its fields and its button operations.
struct TypeInfo {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    FieldTable<Component> fields;
    using Method = MethodEntry;
    std::vector<Method> methods;
    /// Checks a loaded component; returns "" or what is wrong with it.
    ComponentCheck validate;
    /// The parts a loaded component uses (null: all of them), and a few words on why, for
    /// messages ("level 1").
    std::function<std::vector<std::string>(const Component&)> activeParts;
    std::function<std::string(const Component&)> describeUse;
    /// The parts in registration order.
    std::vector<std::string> parts;
    /// The process-wide statics the type keeps, with how each goes back to its start value.
    std::vector<StaticReset> statics;

    /// The required references of the active parts that `c` leaves unset, in field order.
    std::vector<std::string> MissingRequired(const Component& c) const {
        std::vector<std::string> missing;
        std::vector<std::string> active = activeParts ? activeParts(c) : parts;
        for (const auto& e : fields.entries) {
            if (!e.required || !e.isSet) continue;
            if (!e.part.empty() && std::find(active.begin(), active.end(), e.part) == active.end())
                continue;
            if (!e.IsSet(c)) missing.push_back(e.name);
        }
        return missing;
    }

    const Method* FindMethod(const std::string& n) const {
        for (const Method& m : methods) {
            if (m.name == n) return &m;
        }
        return nullptr;
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class Owner>
    TypeBuilder& Field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldTable<Component>::Entry e;
        e.name = std::move(name);
        e.read = &detail::ReadMember<Owner, F>;
        e.kind = FieldKind<F>::Name();
        e.member = detail::MemberBytes(member);
        e.owner = detail::Erase(&detail::CastTo<T, Owner>);
        info_.fields.entries.push_back(std::move(e));
        return *this;
    }

    /// Registers the fields of part class `P` (a base of T, named by `P::kPartName`) through
    /// `P::Describe`.
    template <class P>
    TypeBuilder& Part();

    /// Which parts a loaded component uses, and how to name that use in messages.
    TypeBuilder& ActiveParts(std::function<std::vector<std::string>(const T&)> parts,
                             std::function<std::string(const T&)> describe) {
        info_.activeParts = [parts](const Component& c) { return parts(static_cast<const T&>(c)); };
        info_.describeUse = [describe](const Component& c) {
            return describe(static_cast<const T&>(c));
        };
        return *this;
    }
    /// A field read by hand (enums, setters).
    TypeBuilder& Property(
        std::string name,
        std::function<bool(T&, const Json&, LoadContext&, const std::string&)> read) {
        FieldTable<Component>::Entry e;
        e.name = std::move(name);
        e.read = &detail::ReadByHand<Component>;
        e.kind = "value";
        e.readByHand = [read](Component& c, const Json& j, LoadContext& ctx,
                              const std::string& path) {
            return read(static_cast<T&>(c), j, ctx, path);
        };
        info_.fields.entries.push_back(std::move(e));
        return *this;
    }
    template <class Owner>
    TypeBuilder& Method(std::string name, void (Owner::*fn)()) {
        info_.methods.push_back({std::move(name), false, &detail::InvokeMember<T, Owner, false>,
                                 detail::MemberBytes(fn), detail::Erase(&detail::CastTo<T, T>)});
        return *this;
    }
    template <class Owner>
    TypeBuilder& Method(std::string name, void (Owner::*fn)(int)) {
        info_.methods.push_back({std::move(name), true, &detail::InvokeMember<T, Owner, true>,
                                 detail::MemberBytes(fn), detail::Erase(&detail::CastTo<T, T>)});
        return *this;
    }

    /// A process-wide static the type keeps and the value it starts the process with; the
    /// registry puts every one back (`TypeRegistry::ResetStatics`).
    template <class V>
    TypeBuilder& Static(V* variable, std::type_identity_t<V> startValue) {
        info_.statics.push_back(detail::StaticValue(variable, std::move(startValue)));
        return *this;
    }
    /// A function that puts several of the type's statics back at once.
    TypeBuilder& Statics(void (*reset)()) {
        info_.statics.push_back({nullptr, reset, nullptr});
        return *this;
    }

    /// A check run after the component's fields are read ("" when fine).
    TypeBuilder& Validate(std::string (*check)(const T&)) {
        info_.validate = {&detail::RunCheck<T>, detail::Erase(check)};
        return *this;
    }

private:
    TypeInfo& info_;
};

/// Registers the fields of one part of a type assembled from parts. A part's object and
/// component references are required unless marked Optional.
template <class P>
class PartBuilder {
public:
    PartBuilder(TypeInfo& info, std::string partName, P& (*cast)(Component&))
        : info_(info), part_(std::move(partName)), cast_(detail::Erase(cast)) {}

    template <class F>
    PartBuilder& Field(std::string name, F P::*member) {
        FieldTable<Component>::Entry e;
        e.name = std::move(name);
        e.read = &detail::ReadMember<P, F>;
        e.kind = FieldKind<F>::Name();
        e.part = part_;
        e.required = FieldKind<F>::kReference;
        if constexpr (FieldKind<F>::kReference) e.isSet = &detail::MemberIsSet<P, F>;
        e.member = detail::MemberBytes(member);
        e.owner = cast_;
        info_.fields.entries.push_back(std::move(e));
        return *this;
    }
    /// The fields that follow belong to `group`, a piece of the part that a level may use
    /// without the rest (one chore of a family); a level names the groups it uses.
    PartBuilder& Group(std::string group) {
        part_ = std::move(group);
        info_.parts.push_back(part_);
        return *this;
    }
    /// The last field may be left unset: the part copes without it.
    PartBuilder& Optional() {
        info_.fields.entries.back().required = false;
        return *this;
    }
    /// A process-wide static the part keeps and the value it starts the process with.
    template <class V>
    PartBuilder& Static(V* variable, std::type_identity_t<V> startValue) {
        info_.statics.push_back(detail::StaticValue(variable, std::move(startValue)));
        return *this;
    }
    template <class Owner>
    PartBuilder& Method(std::string name, void (Owner::*fn)()) {
        static_assert(std::is_base_of_v<Owner, P>);
        info_.methods.push_back({std::move(name), false, &detail::InvokeMember<P, Owner, false>,
                                 detail::MemberBytes(fn), cast_});
        return *this;
    }
    template <class Owner>
    PartBuilder& Method(std::string name, void (Owner::*fn)(int)) {
        static_assert(std::is_base_of_v<Owner, P>);
        info_.methods.push_back({std::move(name), true, &detail::InvokeMember<P, Owner, true>,
                                 detail::MemberBytes(fn), cast_});
        return *this;
    }

private:
    TypeInfo& info_;
    std::string part_;
    detail::AnyFunction cast_;  ///< `Component&` to `P&`
};

template <class T>
template <class P>
TypeBuilder<T>& TypeBuilder<T>::Part() {
    static_assert(std::is_base_of_v<P, T>);
    info_.parts.push_back(P::kPartName);
    PartBuilder<P> builder(info_, P::kPartName, &detail::CastTo<T, P>);
    P::Describe(builder);
    return *this;
}

class TypeRegistry {
public:
    /// Registers each type under its `T::kTypeName`, with what its `T::Describe` declares (a
    /// type without fields, operations or statics needs no Describe).
    template <class... T>
    void Add() {
        (AddOne<T>(), ...);
    }

    template <class T>
    TypeBuilder<T> Register(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->create = &detail::Create<T>;
        TypeInfo& ref = *info;
        types_[std::move(name)] = std::move(info);
        return TypeBuilder<T>(ref);
    }
    const TypeInfo* Find(const std::string& name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second.get();
    }
    /// Every registered type, by name.
    const std::map<std::string, std::unique_ptr<TypeInfo>>& types() const { return types_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& [name, info] : types_)
            out.push_back(name);
        return out;
    }

    /// Puts every static the registered types declare back to its start value, each once.
    void ResetStatics() const {
        std::vector<const StaticReset*> done;
        for (const auto& [name, info] : types_) {
            for (const StaticReset& s : info->statics) {
                if (std::any_of(done.begin(), done.end(),
                                [&s](const StaticReset* d) { return d->Same(s); }))
                    continue;
                s.Run();
                done.push_back(&s);
            }
        }
    }

private:
    template <class T>
    void AddOne() {
        TypeBuilder<T> type = Register<T>(T::kTypeName);
        if constexpr (requires { T::Describe(type); }) T::Describe(type);
    }

    std::map<std::string, std::unique_ptr<TypeInfo>> types_;
};

}  // namespace engine
