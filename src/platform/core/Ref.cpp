/*
 * Gives each Tracked object a slot and an instance id, and keeps a generation number per slot that
 * changes when the object dies. Freed slots are used again, while ids keep counting up. The lists
 * have no lock.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "platform/core/Error.h"

namespace rz {
namespace {

// Readable before the first Tracked exists. Slot 0 is never handed out, as the real list also
// starts with one entry.
std::uint32_t onlyEmptySlot[] = {1};

struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
    int lastInstanceId = 0;
};

// Never destroyed: static handles may be read while the program exits.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

std::uint32_t* detail::generations = onlyEmptySlot;

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = ClassName(pointerType);
    // The type is a pointer, so its name ends in '*'.
    name.pop_back();
    throw Error("Use of an empty Ref<{}>", name);
}

std::string ClassName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Looks for the scope before any '<', so "rz::Event<rz::Ray>" gives "Event<rz::Ray>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    _instanceId = ++slots.lastInstanceId;
    if (slots.free.empty()) {
        _slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        // Growing may have moved the list.
        detail::generations = slots.generations.data();
    } else {
        _slot = slots.free.back();
        slots.free.pop_back();
    }
}

Tracked::~Tracked() {
    // Raised before the slot is free again, so a generation remembered from this object no longer
    // matches.
    ++detail::generations[_slot];
    AllSlots().free.push_back(_slot);
}

} // namespace rz
