#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/Ref.h"

namespace rz {

// Owns services by the type that they were registered as. One that is replaced lives on for as long as the
// locator, so a reference that was handed out never dangles.
class Locator {
public:
    ~Locator();

    // With `single`, an earlier registration wins.
    template <class T>
    void Register(std::unique_ptr<T> service, bool single) {
        Register(typeid(T), std::move(service), single);
    }

    template <class T>
    void UnRegister() {
        _container.erase(typeid(T));
    }

    // Throws when there is none.
    template <class T>
    T& Resolve() const {
        return static_cast<T&>(Resolve(typeid(T)));
    }

    // Null when there is none.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    void Reset() { _container.clear(); }

private:
    void Register(const std::type_info& type, std::unique_ptr<Tracked> service, bool single);
    Tracked& Resolve(const std::type_info& type) const;
    Tracked* Find(const std::type_info& type) const;

    std::map<std::type_index, Tracked*> _container;
    std::vector<std::unique_ptr<Tracked>> _owned;
};

// Services are known by their interface alone.
template <class T>
constexpr void RequireInterface() {
    static_assert(std::is_abstract_v<T>, "Generic parameter should be an interface");
}

} // namespace rz
