/*
 * Pays out a settlement list by list: refunds, sales, gifts, prizes, then bought cars. Each list
 * is checked against the stored marks of its kind, and the new marks are written after its loop.
 * Pay throws at the first unreadable entry, when earlier lists may already be paid, so it relies
 * on the caller's transaction. Cars won with codes take another path: Pay only notes them in the
 * settings, and BuildCarPrizes, which Announce calls, builds them later and marks each one then.
 */
#include "data/sync/Repayment.h"

#include <algorithm>
#include <set>

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/OwedMarks.h"
#include "economy/gifts/Prizes.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/core/Text.h"
#include "platform/json/CompleteJson.h"
#include "platform/json/JsonMapping.h"
#include "platform/net/Protocol.h"
#include "platform/translation/Translation.h"

namespace rz::Repayment {
namespace {

// The prizes whose car is being built, so that a second call builds none of them again meanwhile.
std::set<std::int64_t> building;

// A missing list fails the whole settlement, while an empty one is accepted and pays nothing.
const Json::Array& Items(const Json& settlement, std::string_view key) {
    const Json::Array* items = settlement[key].Items();
    if (!items) throw Error("The settlement has no {}", key);
    return *items;
}

// Zero passes; an absent or negative value throws, so a bad price cannot take gold out of the
// wallet.
std::int64_t Required(const std::optional<std::int64_t>& value, std::string_view what) {
    if (!value || *value < 0) throw Error("A repayment's {} cannot be read", what);
    return *value;
}

// Only the upper end is held: 3000000000 becomes 2147483647.
int Amount(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

// Kinds that come in order keep the highest; the list is in that order.
template <class Pay>
void InOrder(const Json& settlement, std::string_view list, std::string_view kind, std::string_view numberKey,
             Pay pay) {
    // With 5 stored and the numbers 4, 6, 7 listed, 4 is skipped, 6 and 7 are paid, and 7 is
    // stored. The order matters: were 7 listed before 6, then 6 would count as paid already and be
    // skipped.
    std::int64_t stored = OwedMarks::Of(kind).Highest();
    for (const Json& item : Items(settlement, list)) {
        const std::int64_t number = Required(item[numberKey].Integer(), "number");
        if (number <= stored) continue;
        pay(item);
        stored = number;
    }
    OwedMarks::Set(kind, {{stored}});
}

} // namespace

Paid Pay(const Json& settlement) {
    Paid paid;
    // All gold goes through here, so that the total in the message matches what was given. The sum
    // is formed in 64 bits before it is clamped, so two amounts near the limit of int do not wrap
    // around.
    const auto gold = [&](std::int64_t amount) {
        Wallet().GiveReward(CurrencyItemID::GOLD_CURRENCY_ITEM_ID, Amount(amount));
        paid.gold = Amount(paid.gold + amount);
    };
    StoredMarks refunds = OwedMarks::Of(Protocol::RefundsStoredKey);
    for (const Json& refund : Items(settlement, "Refunds")) {
        const auto id = Text::ToNumber<std::int64_t>(refund["ID"].Text().value_or(""));
        const std::int64_t price = Required(refund["OfferPrice"].Integer(), "price");
        if (!id) throw Error("A refund names no offer");
        if (refunds.Shows(*id)) continue;
        // Marked within the loop, so an offer listed twice in one settlement is refunded once.
        refunds.Add(*id);
        gold(price);
    }
    // The restored wallet counts every offer as paid from now on, and still has the gold of these.
    for (const Json& id : Items(settlement, "UnpaidCancels")) refunds.Add(Required(id.Integer(), "cancelled offer"));
    OwedMarks::Set(Protocol::RefundsStoredKey, refunds);

    InOrder(settlement, "Sales", Protocol::SalesStoredKey, "Number",
            [&](const Json& sale) { gold(Required(sale["OfferPrice"].Integer(), "price")); });
    InOrder(settlement, "Gifts", Protocol::GiftsStoredKey, "number", [&](const Json& item) {
        const auto gift = FromCompleteJson<Gift>(item);
        if (!gift) throw Error("A gift cannot be read");
        if (gift->good == CurrencyItemID::GOLD_CURRENCY_ITEM_ID) return gold(gift->amount);
        if (gift->good == CurrencyItemID::EXPERIENCE) Wallet().GiveReward(gift->good, gift->amount);
    });

    StoredMarks prizes = OwedMarks::Of(Protocol::PrizesStoredKey);
    for (const Json& item : Items(settlement, "Prizes")) {
        const std::int64_t number = Required(item["number"].Integer(), "number");
        const auto prize = FromCompleteJson<PromoCode>(item);
        if (!prize) throw Error("A prize cannot be read");
        // A prize with no positive amount is passed over without a mark. The prize is parsed
        // before this check, so an unreadable one throws even if its number is already marked.
        if (prizes.Shows(number) || prize->amount <= 0) continue;
        using enum CurrencyItemID;
        if (prize->good == CAR_ITEM) {
            std::vector<OwedCarPrize> noted = Settings().CarPrizesToBuild.Get();
            const OwedCarPrize owed{prize->extra, number, SocialManager::PlayerID()};
            // The prize is still unmarked while its car waits to be built, so another settlement
            // can name it again. Number and player together keep it to one note.
            if (std::ranges::none_of(noted, [&](const OwedCarPrize& item) {
                    return item.number == number && item.player == owed.player;
                }))
                noted.push_back(owed);
            Settings().CarPrizesToBuild.Set(noted);
            // Skips the mark below on purpose: settle in BuildCarPrizes adds it with the car.
            // Marked here, the prize would be refused there as already stored.
            continue;
        }
        if (prize->good == GOLD_CURRENCY_ITEM_ID) {
            gold(prize->amount);
        } else if (prize->good == MONEY_CURRENCY_ITEM_ID || prize->good == EXPERIENCE) {
            Wallet().GiveReward(prize->good, prize->amount);
        }
        prizes.Add(number);
    }
    OwedMarks::Set(Protocol::PrizesStoredKey, prizes);

    StoredMarks cars = OwedMarks::Of(Protocol::BoughtCarsStoredKey);
    for (const Json& item : Items(settlement, "BoughtCars")) {
        const auto id = Text::ToNumber<std::int64_t>(item["ID"].Text().value_or(""));
        if (!id) throw Error("A bought car names no offer");
        if (cars.Shows(*id)) continue;
        const auto car = FromJson<CarData>(item["CarData"]);
        if (!car) throw Error("A bought car's record cannot be read");
        // The offer's number goes into the garage ID, which lets the check below recognise this
        // very purchase rather than just the same model.
        const std::string garageId = BoughtGarageID(car->carID, *id);
        // Marked before the garage is searched, so a car that is there without its mark gets the
        // mark and is not added a second time.
        cars.Add(*id);
        const auto garage = Settings().SimpleGarageCarsList.Get();
        if (std::ranges::count(garage, garageId, &SimpleCarData::GarageID) > 0) continue;
        CarManager::ins->BuyCarAndChangeId(*car, garageId);
        paid.cars.push_back(car->carID);
    }
    OwedMarks::Set(Protocol::BoughtCarsStoredKey, cars);
    return paid;
}

void Announce(const Paid& paid) {
    if (paid.gold > 0) {
        UIManager::ins->QueueMessage(Translate("You have received <color=yellow>{0}</color> Gold coins", paid.gold),
                                     Prizes::PictureOf(CurrencyItemID::GOLD_CURRENCY_ITEM_ID));
    }
    for (const std::string& model : paid.cars)
        UIManager::ins->QueueMessage("Car successfully delivered!", CarManager::GetDefaultCarSprite(model));
    BuildCarPrizes();
}

void BuildCarPrizes() {
    for (const OwedCarPrize& prize : Settings().CarPrizesToBuild.Get()) {
        // The player is compared first because insert claims the number: another account's prize
        // must not be held as being built. A failed insert means that an earlier call is still at
        // work on it.
        if (prize.player != SocialManager::PlayerID() || !building.insert(prize.number).second) continue;
        const std::int64_t number = prize.number;
        // Runs after a download, when the list may have changed, so it reads the list anew and
        // removes just this entry. Number and player are captured by value, as the loop's prize
        // may be gone by then.
        const auto forget = [number, player = prize.player] {
            std::vector<OwedCarPrize> noted = Settings().CarPrizesToBuild.Get();
            std::erase_if(noted,
                          [&](const OwedCarPrize& item) { return item.number == number && item.player == player; });
            Settings().CarPrizesToBuild.Set(noted);
        };
        // Frees the number so that a later call can try again if the note is still there.
        const auto done = [number] { building.erase(number); };
        // Drops the note in either case, but answers false when the number is already marked, so
        // that the same prize is not stored twice.
        const auto settle = [number, forget] {
            forget();
            StoredMarks stored = OwedMarks::Of(Protocol::PrizesStoredKey);
            if (stored.Shows(number)) return false;
            stored.Add(number);
            OwedMarks::Set(Protocol::PrizesStoredKey, stored);
            return true;
        };
        // A model that the bundles do not have cannot be built here at all; a later settlement names it again.
        const auto unbuildable = [forget, done] {
            // No mark is added with this, which is why the server can still name the prize.
            Settings().Transact(forget);
            done();
        };
        Prizes::Give(CurrencyItemID::CAR_ITEM, prize.model, 1, done, done, settle, unbuildable);
    }
}

} // namespace rz::Repayment
