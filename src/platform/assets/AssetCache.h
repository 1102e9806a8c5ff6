#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

// Shares loaded assets by type and address. An asset class offers `static std::shared_ptr<T> Load(address)` on
// top of this, which also lets a template name one in an attribute. Usable from any thread, so decoding must
// not touch the scene or the GPU: an asset uploads itself when it is first drawn.
namespace rz::AssetCache {

using Untyped = std::shared_ptr<const void>;

Untyped Find(const std::type_info& type, std::string_view address, const std::function<Untyped()>& load);

// `load` gives a std::shared_ptr<T>, or throws.
template <class T, class Load>
std::shared_ptr<T> Get(std::string_view address, Load load) {
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(Find(typeid(T), address, load)));
}

// Lets go of the assets that nobody else holds; the engine calls it after a change of scene.
void ReleaseUnused();
void Clear();

// Declared as a static object beside an asset class. A template that loads in the background decodes every
// attribute value with this ending there, instead of on the main thread.
struct Preloader {
    Preloader(std::string ending, std::function<Untyped(std::string_view)> load);
};

// Null when no preloader knows the address.
Untyped Preload(std::string_view address);

} // namespace rz::AssetCache
