#pragma once

namespace rz::ShopCalculator {

// The discount is in percent, and is rounded in the seller's favour.
constexpr int DiscountCost(int discount, int cost) {
    return discount <= 0 ? cost : static_cast<int>(cost - static_cast<long long>(discount) * cost / 100);
}

} // namespace rz::ShopCalculator
