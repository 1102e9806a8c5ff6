#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace rz {

namespace detail {
// One counter a slot, advanced when the slot's target is destroyed. Slot 0 never matches.
extern std::uint32_t* generations;
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
} // namespace detail

// The name of a class without its namespace.
std::string ClassName(const std::type_info& type);

// Anything that a Ref can point to, and so anything that can own a subscription, tween or routine.
// Made and destroyed on the main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // Never used twice in a run.
    int InstanceId() const { return _instanceId; }

private:
    template <class>
    friend class Ref;

    std::uint32_t _slot;
    int _instanceId;
};

// A handle that does not own its target and reads as empty once the target is destroyed. Using an empty one
// throws. It may be copied on any thread, but read on the main thread only.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : _target(target) {
        if (!target) return;
        _slot = static_cast<const Tracked*>(target)->_slot;
        _generation = detail::generations[_slot];
    }

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return detail::generations[_slot] == _generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T*));
        return target;
    }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// Names whoever a piece of deferred work belongs to; pass `this`.
using Owner = Ref<const Tracked>;

} // namespace rz
