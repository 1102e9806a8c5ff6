/*
 * Runs one purchase at a time: Purchase keeps the product's id and asks for confirmation, Finish
 * takes that id back and reports it if confirmed.
 */
#include "platform/store/Store.h"

#include <algorithm>

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Store);

const StoreProduct* Store::Find(std::string_view id) const {
    const auto product = std::ranges::find(products, id, &StoreProduct::id);
    return product == products.end() ? nullptr : &*product;
}

void Store::Purchase(std::string_view id) {
    const StoreProduct* product = Find(id);
    if (!product || _pending) return;
    _pending = product->id;
    confirmationNeeded.Raise(*product);
}

void Store::Finish(bool confirmed) {
    // Emptied before the event, so that a listener can start the next purchase.
    const std::optional<std::string> id = std::exchange(_pending, {});
    if (id && confirmed) purchaseConfirmed.Raise(*id);
}

} // namespace rz
