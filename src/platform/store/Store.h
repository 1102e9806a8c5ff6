#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace rz {

BOOST_DEFINE_ENUM_CLASS(ExchangeType, RealMoney, VirtualCurrency, VirtualProduct);

struct StoreReward {
    ExchangeType type = ExchangeType::VirtualCurrency;
    int amount = 0;
    // Of the currency or of the product.
    std::string id;
};
BOOST_DESCRIBE_STRUCT(StoreReward, (), (type, amount, id))

struct StoreProduct {
    std::string id;
    std::string title;
    bool consumable = true;
    // As it is shown.
    std::string price;
    std::vector<StoreReward> rewards;
};
BOOST_DESCRIBE_STRUCT(StoreProduct, (), (id, title, consumable, price, rewards))

// The in-app store, with its catalogue from a template. No payment service stands behind it: a purchase is complete
// once the player has confirmed it.
class Store : public Component {
public:
    std::vector<StoreProduct> products;

    // Whoever asks the player answers with Finish.
    Event<const StoreProduct&> confirmationNeeded;
    // Once for each confirmed purchase: grant the product now.
    Event<const std::string&> purchaseConfirmed;
    // For the game to raise when it has.
    Event<const std::string&> purchaseSucceeded;

    // Null for an unknown id.
    const StoreProduct* Find(std::string_view id) const;
    // Ignored while another one waits for its answer.
    void Purchase(std::string_view id);
    void Finish(bool confirmed);

private:
    std::optional<std::string> _pending;

    BOOST_DESCRIBE_CLASS(Store, (Component), (products), (), ())
};

} // namespace rz
