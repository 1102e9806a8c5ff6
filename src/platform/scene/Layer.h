#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

// Sorts objects for cameras, ray casts and collisions. A name takes one of the 32 layers when first used.
class Layer {
public:
    // "Default".
    constexpr Layer() = default;
    explicit Layer(std::string_view name);
    static Layer FromText(std::string_view name) { return Layer(name); }

    int Index() const { return _index; }
    std::string Name() const;
    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

struct LayerMask {
    std::uint32_t bits = ~0u;

    // Layer names with spaces between: "Car Ground", "all -Gizmo", "none".
    static LayerMask FromText(std::string_view names);
    static LayerMask Only(Layer layer) { return {1u << layer.Index()}; }

    bool Contains(Layer layer) const { return bits >> layer.Index() & 1; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace rz
