#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Store;

// The game's side of the store beside it, for the whole run: it asks the player, and grants what was bought.
class GoldMarket : public Component {
public:
    static inline Ref<GoldMarket> ins;

    Ref<Store> store;

    void OnCreate() override;
    void CompletePurchase(const std::string& productID, bool notify);

    BOOST_DESCRIBE_CLASS(GoldMarket, (Component), (store), (), ())
};

} // namespace rz
