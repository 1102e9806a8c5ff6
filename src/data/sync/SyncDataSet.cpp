#include "data/sync/SyncDataSet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/Version.h"
#include "app/locators/ManagerLocator.h"
#include "backend/client/PendingRequests.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/serialization/SerializeFactory.h"
#include "data/settings/ISettingsManager.h"
#include "data/settings/SettingsAssistant.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/RestoredSave.h"
#include "modes/hopping/LastHoppingData.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/json/Json.h"
#include "platform/net/Protocol.h"

namespace rz {
namespace {

constexpr std::string_view garageCars = "GARAGE_CARS";
constexpr std::string_view lastCloudSync = "LAST_CLOUD_SYNC";
constexpr std::string_view gameVersion = "GAME_VERSION";
// The offers that the set's gold has paid for, so that the server takes out the gold that it holds for the others
// when it hands the set back: the highest id that the game was told of, and the keys of those that had no answer.
constexpr std::string_view offersPaid = "TRADE_OFFERS_PAID";
constexpr std::string_view offersWaiting = "TRADE_OFFERS_WAITING";
// What the set has stored of what the server owes its player: a game that takes the set is owed the rest.
constexpr const auto& storedMarks = OwedMarks::Kinds;

ISettingsManager& Store() {
    return ManagerLocator::Get<ISettingsManager>();
}

std::optional<std::vector<CarData>> CarsOf(const SyncDataSet& set) {
    return Serializer::Deserialize<std::vector<CarData>>(set.GetValue(garageCars).value_or(""));
}

template <class Number>
std::optional<Number> NumberOf(const SyncDataSet& set, std::string_view key) {
    return Text::ToNumber<Number>(set.GetValue(key).value_or(""));
}

template <class Number>
void ReadIfPresent(const SyncDataSet& set, std::string_view key, Number& target) {
    if (!set.GetValue(key)) return;
    const auto number = NumberOf<Number>(set, key);
    if (!number) throw Error("{} is not an integer", key);
    target = *number;
}

// The keys that this game reads back; a newer game's others are only carried.
bool IsRead(std::string_view key) {
    for (const auto& keys :
         {SettingsAssistant::SyncStringKeys(), SettingsAssistant::SyncBoolKeys(), SettingsAssistant::SyncIntKeys()}) {
        if (std::ranges::count(keys, key)) return true;
    }
    return std::ranges::count(std::array{garageCars, lastCloudSync, gameVersion, offersPaid, offersWaiting}, key) > 0;
}

void ReplaceGarage(const std::vector<CarData>& cars) {
    std::vector<SimpleCarData> list;
    for (const CarData& car : cars) {
        if (!Settings().IsGarageID(car.GarageID) || std::ranges::count(list, car.GarageID, &SimpleCarData::GarageID)) {
            Log::Warning("Skipped a saved car whose garage id cannot be used");
            continue;
        }
        list.push_back({car.carID, car.GarageID});
        Settings().SetCarData(car.GarageID, car);
    }
    Settings().SimpleGarageCarsList.Set(list);
}

} // namespace

SyncDataSet SyncDataSet::Collect() {
    SyncDataSet set;
    auto& values = set._values;
    for (const std::string_view key : SettingsAssistant::SyncStringKeys()) {
        if (const auto text = Store().Find<std::string>(key)) values[key] = text;
    }
    for (const std::string_view key : SettingsAssistant::SyncBoolKeys()) {
        if (const auto flag = Store().Find<bool>(key)) values[key] = *flag ? "1" : "0";
    }
    for (const std::string_view key : SettingsAssistant::SyncIntKeys()) {
        if (const auto number = Store().Find<int>(key)) values[key] = std::to_string(*number);
    }
    const auto& hopping = Settings().LastHopping;
    values[hopping.Key()] =
        Store().HasKey(hopping.Key()) ? std::optional(Serializer::Serialize(hopping.Get())) : std::nullopt;

    std::vector<CarData> cars;
    for (const SimpleCarData& entry : Settings().SimpleGarageCarsList.Get()) {
        if (auto car = Settings().GetCarData(entry.GarageID)) cars.push_back(std::move(*car));
    }
    // Even an empty garage: a set without one leaves the garage of the game that takes it, which would keep a car
    // that the save never had.
    values[garageCars] = Serializer::Serialize(cars);
    values[offersPaid] = std::to_string(Settings().TradeOffersPaid.Get());
    Json::Array waiting;
    // Unsettled, the wallet holds what the restored save held, and has paid what that save had paid.
    if (const auto marks = RestoredSave::Marks()) {
        const Json* paid = marks->Find(offersPaid);
        values[offersPaid] = paid ? paid->Text() : std::nullopt;
        const Json* listed = marks->Find(offersWaiting);
        try {
            const Json keys = Json::Parse(listed && listed->Text() ? *listed->Text() : "[]");
            if (keys.Items()) waiting = *keys.Items();
        } catch (const Error&) {
        }
    }
    for (const PendingRequest& request : PendingRequests::Waiting()) {
        if (request.action == "SentBuyCarOffer") waiting.push_back(request.key);
    }
    values[offersWaiting] = Json(std::move(waiting)).Write();
    for (const std::string_view kind : storedMarks) values[kind] = OwedMarks::Of(kind).Write();
    values[lastCloudSync] = std::to_string(Calendar::Now().ticks);
    values[gameVersion] = Version::Game;
    return set;
}

SyncDataSet SyncDataSet::Parse(std::string_view json) {
    const Json parsed = Json::Parse(json);
    if (!parsed.Members()) throw Error("A save is not a JSON object");
    SyncDataSet set;
    for (const auto& [key, value] : *parsed.Members()) {
        if (!value.Items() && !value.Members()) {
            set._values.Append(key) = value.Text();
        } else if (IsRead(key)) {
            throw Error("{} of a save is not a text", key);
        }
    }
    return set;
}

std::string SyncDataSet::Write() const {
    Json::Object object;
    for (const auto& [key, value] : _values) object.Append(key) = value;
    return Json(std::move(object)).Write();
}

std::optional<std::string> SyncDataSet::GetValue(std::string_view key) const {
    const auto* value = _values.Find(key);
    return value ? *value : std::nullopt;
}

std::optional<int> SyncDataSet::CarsCount() const {
    if (!_values.Contains(garageCars)) return {};
    const auto cars = CarsOf(*this);
    return cars ? static_cast<int>(cars->size()) : 0;
}

SimpleUserData SyncDataSet::Summarise(SimpleUserData summary) const {
    summary.gameVersion = GetValue(gameVersion).value_or(summary.gameVersion);
    ReadIfPresent(*this, "USER_EXPERIENCE", summary.experience);
    ReadIfPresent(*this, "MONEY", summary.money);
    ReadIfPresent(*this, "GOLD", summary.gold);
    ReadIfPresent(*this, "RESPECT", summary.respect);
    ReadIfPresent(*this, lastCloudSync, summary.lastSync.ticks);
    if (summary.lastSync.ticks < 0 || summary.lastSync.ticks > DateTime::MaxTicks) {
        throw Error("{} is not a time", lastCloudSync);
    }
    summary.carsCount = CarsCount().value_or(summary.carsCount);
    return summary;
}

void SyncDataSet::Apply() const {
    const auto cars = CarsOf(*this);
    // A set of an older game has none, and leaves the device's: nothing that it stored is paid again.
    std::vector<std::pair<std::string_view, StoredMarks>> owed;
    for (const std::string_view kind : storedMarks) {
        const auto text = GetValue(kind);
        if (!text) continue;
        auto marks = StoredMarks::Parse(*text);
        if (!marks) throw Error("{} is not a list of numbers", kind);
        owed.emplace_back(kind, std::move(*marks));
    }
    Store().Transact([&] {
        for (const std::string_view key : SettingsAssistant::SyncStringKeys()) {
            if (const auto text = GetValue(key)) Store().Set(key, *text);
        }
        for (const std::string_view key : SettingsAssistant::SyncBoolKeys()) {
            if (const auto flag = NumberOf<float>(*this, key); flag && std::isfinite(*flag)) Store().Set(key, *flag);
        }
        for (const std::string_view key : SettingsAssistant::SyncIntKeys()) {
            if (const auto number = NumberOf<int>(*this, key)) Store().Set(key, *number);
        }
        if (const auto paid = NumberOf<int>(*this, offersPaid)) Store().Set(offersPaid, *paid);
        for (const auto& [kind, marks] : owed) OwedMarks::Set(kind, marks);
        if (cars) ReplaceGarage(*cars);
    });
}

} // namespace rz
