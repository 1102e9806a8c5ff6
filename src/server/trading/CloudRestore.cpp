/*
 * Works out where a player's saved set disagrees with her offers and withdrawn cars as they stand
 * now. Unsettle() compares the set with a ledger that LedgerOf() reads from the database.
 * Restorable() writes the result into the JSON, while Settlement() leaves the set alone and
 * returns the differences, together with the pay, gifts, prizes and bought cars that its marks
 * lack. RestorableKey() digests the ledger, so that a finished copy can be matched to it.
 */
#include "server/trading/CloudRestore.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"
#include "platform/net/Protocol.h"
#include "server/core/Owed.h"
#include "server/gifts/Gifts.h"
#include "server/saves/Saves.h"
#include "server/trading/Offers.h"

namespace rz::server {
namespace {

// The list is JSON inside a text. One that is missing, unreadable or not an array gives no keys,
// and entries that are not texts are passed over.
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
        // Nothing but an array gets out, so callers follow Items() without a test.
        if (cars.Items()) return cars;
    } catch (const Error&) {
    }
    return {};
}

} // namespace

TradeLedger LedgerOf(Database& db, UserId player) {
    return {Offers::MadeBy(db, player), Saves::Withdrawn(db, player)};
}

Unsettled Unsettle(const TradeLedger& ledger, const Json::Object& set, std::int64_t madeAt) {
    Unsettled unsettled;
    const std::vector<Offers::Paid>& offers = ledger.offers;
    const std::optional<std::int64_t> paidUpTo = NumberAt(set, "TRADE_OFFERS_PAID");
    const std::vector<std::string> waiting = Keys(set);
    const auto* refundMarks = set.Find(Protocol::RefundsStoredKey);
    const std::optional<StoredMarks> refunded =
        refundMarks && refundMarks->Text() ? StoredMarks::Parse(*refundMarks->Text()) : std::nullopt;
    for (const Offers::Paid& offer : offers) {
        // With "TRADE_OFFERS_PAID" at 7, offer 7 counts as paid and offer 8 does not, unless its
        // request key is waiting. If 8 cost 50 and stands, 50 is held. Cancelled, it goes to
        // unpaidCancels, while a cancelled 7 goes to refunds, both provided that the save has
        // refund marks and they lack the offer.
        const bool counted = (paidUpTo ? offer.id <= *paidUpTo : offer.madeAt < madeAt) ||
                             (!offer.requestKey.empty() && std::ranges::count(waiting, offer.requestKey) > 0);
        // Any state but cancelled holds the gold, so a declined offer counts too.
        if (!offer.cancelled && !counted) unsettled.heldGold += offer.price;
        // Its gold left the save's wallet, and came back after it. A save of an older game keeps no marks of it.
        if (offer.cancelled && refunded && !refunded->Shows(offer.id)) {
            if (counted) {
                unsettled.refunds.push_back({offer.id, offer.price});
            } else {
                unsettled.unpaidCancels.push_back(offer.id);
            }
        }
    }
    // MadeBy() sorts by id, so the last offer has the highest. A higher number in the save is
    // kept.
    unsettled.paidUpTo = std::max(paidUpTo.value_or(0), offers.empty() ? 0 : offers.back().id);
    if (const auto cars = Garage(set)) {
        for (const Json& car : *cars->Items()) {
            const std::string garageId = car["GarageID"].Text().value_or("");
            if (!garageId.empty() && std::ranges::count(ledger.withdrawn, garageId) > 0)
                unsettled.withdrawn.push_back(garageId);
        }
    }
    return unsettled;
}

std::string Restorable(const TradeLedger& ledger, std::int64_t uploadedAt, std::string stored) {
    if (ledger.RestorableAsStored()) return stored;
    Json parsed = Json::Parse(stored);
    if (!parsed.Members()) return stored;
    Json::Object& set = *parsed.Members();
    const Unsettled unsettled = Unsettle(ledger, set, uploadedAt);
    // The floor keeps a wallet of 40 with 50 held at 0 instead of -10. The refunds are not added
    // here: their marks are still missing, so Settlement() can list them.
    if (const auto gold = NumberAt(set, "GOLD"); gold && unsettled.heldGold > 0)
        set["GOLD"] = std::to_string(std::max<std::int64_t>(0, *gold - unsettled.heldGold));
    // Restored, the wallet has paid them all, and had back the gold of those cancelled that it never paid.
    set["TRADE_OFFERS_PAID"] = std::to_string(unsettled.paidUpTo);
    // With every offer now counted as paid, a cancelled one without a mark would look like a
    // refund owed, for gold that this wallet never spent.
    if (!unsettled.unpaidCancels.empty()) {
        // Unsettle() fills the list only when it could parse these marks, so value() has something
        // to give.
        StoredMarks refunded = StoredMarks::Parse(set[Protocol::RefundsStoredKey].Text().value_or("")).value();
        for (const std::int64_t offer : unsettled.unpaidCancels) refunded.Add(offer);
        set[Protocol::RefundsStoredKey] = refunded.Write();
    }
    if (!unsettled.withdrawn.empty()) {
        Json::Array kept;
        std::optional<Json> cars = Garage(set);
        for (Json& car : *cars->Items()) {
            // Cars without a garage id stay, as Unsettle() never lists an empty one.
            if (std::ranges::count(unsettled.withdrawn, car["GarageID"].Text().value_or("")) == 0)
                kept.push_back(std::move(car));
        }
        set["GARAGE_CARS"] = Json(std::move(kept)).Write();
    }
    return parsed.Write();
}

std::string RestorableKey(const TradeLedger& ledger, std::int64_t uploadedAt) {
    // Each text with its length, so that no two ledgers read alike.
    std::string key = fmt::format("uploaded {}; offers", uploadedAt);
    // Whatever Unsettle() reads of an offer has to go in here, or a changed ledger would keep its
    // old key.
    for (const Offers::Paid& offer : ledger.offers) {
        key += fmt::format(" {} {} {} {} {}:{};", offer.id, offer.price, offer.madeAt, offer.cancelled,
                           offer.requestKey.size(), offer.requestKey);
    }
    key += "; withdrawn";
    // Ids a and b add " 1:a 1:b", while a single id "a b" adds " 3:a b".
    for (const std::string& garageId : ledger.withdrawn) key += fmt::format(" {}:{}", garageId.size(), garageId);
    return Crypto::ToHex(Crypto::Sha256(key));
}

Json::Object Settlement(Database& db, UserId player, const Json::Object& set, std::int64_t madeAt) {
    const Unsettled unsettled = Unsettle(LedgerOf(db, player), set, madeAt);
    Json::Array refunds;
    for (const auto& [offer, price] : unsettled.refunds)
        refunds.push_back(Json::Object{{"ID", std::to_string(offer)}, {"OfferPrice", price}});
    Json::Object settlement{
        {"HeldGold", unsettled.heldGold},
        {"TRADE_OFFERS_PAID", std::to_string(unsettled.paidUpTo)},
        {"Withdrawn", Json::Array(unsettled.withdrawn.begin(), unsettled.withdrawn.end())},
        {"Refunds", std::move(refunds)},
        {"UnpaidCancels", Json::Array(unsettled.unpaidCancels.begin(), unsettled.unpaidCancels.end())}};
    // What was handed over since: only a save that has the marks of a kind can say what it lacks.
    const auto marks = [&](std::string_view key) -> std::optional<StoredMarks> {
        const auto* text = set.Find(key);
        return text && text->Text() ? StoredMarks::Parse(*text->Text()) : std::nullopt;
    };
    Json::Array sales, gifts, prizes, cars;
    // The highest mark is enough for sales: with 4 stored, those numbered 5 and up are listed.
    // Prizes and bought cars are looked up with the whole marks instead.
    if (const auto stored = marks(Protocol::SalesStoredKey)) {
        for (const SalePay& pay : Offers::PaidSince(db, player, stored->Highest())) sales.push_back(Offers::Entry(pay));
    }
    if (const auto stored = marks(Protocol::GiftsStoredKey)) {
        for (const auto& gift : Gifts::GiftsSince(db, player, stored->Highest()))
            gifts.push_back(Owed::Numbered(gift.value, gift.number));
    }
    if (const auto stored = marks(Protocol::PrizesStoredKey)) {
        for (const auto& prize : Gifts::PrizesSince(db, player, *stored))
            prizes.push_back(Owed::Numbered(prize.value, prize.number));
    }
    if (const auto stored = marks(Protocol::BoughtCarsStoredKey)) {
        for (const Offers::BoughtCar& car : Offers::BoughtSince(db, player, *stored))
            cars.push_back(Json::Object{{"ID", std::to_string(car.offer)}, {"CarData", Json::Parse(car.record)}});
    }
    // The four lists are set even when empty, which is also what a save without marks of that kind
    // gets.
    settlement["Sales"] = std::move(sales);
    settlement["Gifts"] = std::move(gifts);
    settlement["Prizes"] = std::move(prizes);
    settlement["BoughtCars"] = std::move(cars);
    return settlement;
}

} // namespace rz::server
