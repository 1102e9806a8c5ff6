/*
 * Checks an uploaded set and draws from it the parts of a Save that are kept beside its full text.
 * Some values of a set are themselves JSON written as text, which Inner unpacks. Whatever does not
 * fit is refused with a 400.
 */
#include "platform/core/Text.h"
#include "server/core/Call.h"
#include "server/saves/Saves.h"

namespace rz::server {

Json Save::Inner(const Json& set, std::string_view key) {
    try {
        return Json::Parse(set[key].Text().value_or(""));
    } catch (const Error&) {
        throw Refusal(400, fmt::format("{} does not hold JSON", key));
    }
}

Save Save::FromSet(const Json& set) {
    if (!set.Members() || set.Members()->empty()) throw Refusal(400, "The set is empty");
    for (const auto& [key, value] : *set.Members()) {
        if (!value.IsNull() && !std::holds_alternative<std::string>(value.Variant())) {
            throw Refusal(400, "The values of a set are texts");
        }
    }
    // A missing or null amount passes; a GOLD of "ten" is refused.
    for (const char* key : {"MONEY", "GOLD", "RESPECT", "USER_EXPERIENCE"}) {
        const auto text = set[key].Text();
        if (text && !Text::ToNumber<int>(*text)) throw Refusal(400, fmt::format("{} is not an integer", key));
    }

    Save save{set.Write(), set["GAME_VERSION"].Text().value_or("")};
    // A record that parses but is no object is left out, without refusing the save.
    if (const Json hopping = Inner(set, "LAST_HOPPING"); hopping.Members()) {
        save.lastHopping = hopping.Write();
        save.hoppingCar = hopping["CarGarageID"].Text().value_or("");
    }
    const Json cars = Inner(set, "GARAGE_CARS");
    if (cars.IsNull()) return save;
    if (!cars.Items()) throw Refusal(400, "GARAGE_CARS does not hold an array");
    for (const Json& record : *cars.Items()) {
        const Json& tuning = record["tuning"];
        const SavedCar car{record["GarageID"].Text().value_or(""), record["carID"].Text().value_or(""),
                           tuning["isHidden"].Flag().value_or(false), tuning["minPrice"].Integer().value_or(0)};
        // A car whose ids are not both plain names is missing from `cars` only; the set's text,
        // written above, still holds it.
        if (Text::IsPlainName(car.garageId) && Text::IsPlainName(car.carId)) save.cars.push_back({car, record.Write()});
    }
    return save;
}

} // namespace rz::server
