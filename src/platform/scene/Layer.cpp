/*
 * Gives layer names their indices in order of first use, and builds masks from lists of names. The
 * names are shared by the whole process and are not removed here, so an index keeps its name.
 */
#include "platform/scene/Layer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    // For an unknown name this is the size of the list, the very index that the name gets when
    // appended below.
    _index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (_index < std::ssize(names)) return;
    // A mask has 32 bits, so the last index is 31.
    if (_index == 32) throw Error("No layer is left for \"{}\"", name);
    names.emplace_back(name);
}

std::string Layer::Name() const {
    return Names()[_index];
}

LayerMask LayerMask::FromText(std::string_view names) {
    LayerMask mask{0};
    for (const std::string_view name : Text::Words(names)) {
        if (name == "all") {
            // Words apply from left to right: "all -Gizmo" leaves out Gizmo, while "-Gizmo all"
            // includes it again.
            mask = {};
        } else if (name.starts_with('-')) {
            mask.bits &= ~Only(Layer(name.substr(1))).bits;
        } else if (name != "none") {
            mask.bits |= Only(Layer(name)).bits;
        }
    }
    return mask;
}

} // namespace rz
