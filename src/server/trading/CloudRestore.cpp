#include "server/trading/CloudRestore.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "server/saves/Saves.h"
#include "server/trading/Offers.h"

namespace rz::server {
namespace {

std::vector<std::string> Keys(const Json::Object& set) {
    std::vector<std::string> keys;
    const auto* text = set.Find("TRADE_OFFERS_WAITING");
    if (!text || !text->Text()) return keys;
    try {
        const Json list = Json::Parse(*text->Text());
        if (!list.Items()) return keys;
        for (const Json& key : *list.Items()) {
            if (key.Text()) keys.push_back(*key.Text());
        }
    } catch (const Error&) {
    }
    return keys;
}

std::optional<std::int64_t> NumberAt(const Json::Object& set, std::string_view key) {
    const auto* value = set.Find(key);
    return value && value->Text() ? Text::ToNumber<std::int64_t>(*value->Text()) : std::nullopt;
}

} // namespace

std::string Restorable(Database& db, UserId player, std::string stored) {
    const std::vector<Offers::Paid> offers = Offers::MadeBy(db, player);
    if (offers.empty()) return stored;
    Json parsed = Json::Parse(stored);
    if (!parsed.Members()) return stored;
    Json::Object& set = *parsed.Members();
    const std::optional<std::int64_t> paidUpTo = NumberAt(set, "TRADE_OFFERS_PAID");
    const std::int64_t uploadedAt = Saves::UploadedAt(db, player);
    const std::vector<std::string> waiting = Keys(set);
    std::int64_t unpaid = 0;
    for (const Offers::Paid& offer : offers) {
        const bool counted = paidUpTo ? offer.id <= *paidUpTo : offer.madeAt < uploadedAt;
        if (!counted && (offer.requestKey.empty() || std::ranges::count(waiting, offer.requestKey) == 0))
            unpaid += offer.price;
    }
    if (const auto gold = NumberAt(set, "GOLD"); gold && unpaid > 0)
        set["GOLD"] = std::to_string(std::max<std::int64_t>(0, *gold - unpaid));
    // Restored, the wallet has paid them all.
    set["TRADE_OFFERS_PAID"] = std::to_string(std::max(paidUpTo.value_or(0), offers.back().id));
    return parsed.Write();
}

bool RestorableAsStored(Database& db, UserId player) {
    return Offers::MadeBy(db, player).empty();
}

} // namespace rz::server
