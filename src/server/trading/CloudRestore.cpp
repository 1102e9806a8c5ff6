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

// The garage of a set, or none when it does not decode.
std::optional<Json> Garage(const Json::Object& set) {
    const auto* text = set.Find("GARAGE_CARS");
    if (!text || !text->Text()) return {};
    try {
        Json cars = Json::Parse(*text->Text());
        if (cars.Items()) return cars;
    } catch (const Error&) {
    }
    return {};
}

} // namespace

Unsettled Unsettle(Database& db, UserId player, const Json::Object& set, std::int64_t madeAt) {
    Unsettled unsettled;
    const std::vector<Offers::Paid> offers = Offers::MadeBy(db, player);
    const std::optional<std::int64_t> paidUpTo = NumberAt(set, "TRADE_OFFERS_PAID");
    const std::vector<std::string> waiting = Keys(set);
    for (const Offers::Paid& offer : offers) {
        const bool counted = paidUpTo ? offer.id <= *paidUpTo : offer.madeAt < madeAt;
        if (!counted && (offer.requestKey.empty() || std::ranges::count(waiting, offer.requestKey) == 0))
            unsettled.heldGold += offer.price;
    }
    unsettled.paidUpTo = std::max(paidUpTo.value_or(0), offers.empty() ? 0 : offers.back().id);
    if (const auto cars = Garage(set)) {
        for (const Json& car : *cars->Items()) {
            const std::string garageId = car["GarageID"].Text().value_or("");
            if (!garageId.empty() && Saves::IsWithdrawn(db, player, garageId)) unsettled.withdrawn.push_back(garageId);
        }
    }
    return unsettled;
}

std::string Restorable(Database& db, UserId player, std::string stored) {
    if (RestorableAsStored(db, player)) return stored;
    Json parsed = Json::Parse(stored);
    if (!parsed.Members()) return stored;
    Json::Object& set = *parsed.Members();
    const Unsettled unsettled = Unsettle(db, player, set, Saves::UploadedAt(db, player));
    if (const auto gold = NumberAt(set, "GOLD"); gold && unsettled.heldGold > 0)
        set["GOLD"] = std::to_string(std::max<std::int64_t>(0, *gold - unsettled.heldGold));
    // Restored, the wallet has paid them all.
    set["TRADE_OFFERS_PAID"] = std::to_string(unsettled.paidUpTo);
    if (!unsettled.withdrawn.empty()) {
        Json::Array kept;
        std::optional<Json> cars = Garage(set);
        for (Json& car : *cars->Items()) {
            if (std::ranges::count(unsettled.withdrawn, car["GarageID"].Text().value_or("")) == 0)
                kept.push_back(std::move(car));
        }
        set["GARAGE_CARS"] = Json(std::move(kept)).Write();
    }
    return parsed.Write();
}

bool RestorableAsStored(Database& db, UserId player) {
    return Offers::MadeBy(db, player).empty() && !Saves::HasWithdrawn(db, player);
}

} // namespace rz::server
