#pragma once
// A reference that knows when its target is gone. Objects and components carry a life token;
// a WeakRef to a destroyed one reads as empty instead of dangling.

#include <memory>

namespace engine {

/// Owned by an object; dies with it.
class LifeToken {
public:
    LifeToken() : token_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : token_(std::make_shared<char>(0)) {}  // a copy is a new life
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<char> Watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    /// `target` must expose Life() returning its LifeToken.
    WeakRef(T* target) : ptr_(target) {
        if (target) token_ = target->Life().Watch();
    }
    T* Get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
