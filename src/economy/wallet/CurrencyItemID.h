#pragma once

#include <string_view>

#include "platform/reflect/Describe.h"

namespace rz {

// The kinds of reward. Stored by number.
BOOST_DEFINE_ENUM_CLASS(CurrencyItemID, NONE, GOLD_CURRENCY_ITEM_ID, MONEY_CURRENCY_ITEM_ID, SPECIAL, COINS_PACK_1_ID,
                        COINS_PACK_2_ID, COINS_PACK_3_ID, COINS_PACK_4_ID, COINS_PACK_5_ID, COINS_PACK_6_ID, CAR_ITEM,
                        EXPERIENCE, RESPECT);

// The ids of the two currencies, where they travel as text.
namespace Currency {
inline constexpr std::string_view Gold = "GOLD_CURRENCY_ITEM_ID";
inline constexpr std::string_view Money = "MONEY_CURRENCY_ITEM_ID";
} // namespace Currency

} // namespace rz
