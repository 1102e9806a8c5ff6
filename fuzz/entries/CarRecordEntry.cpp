/*
 * Turns outside bytes into a car record and checks what the game promises about it. The completed
 * record must have a build with paint, hold finite numbers and survive a round trip through JSON.
 * The record as decoded then goes onto a live car twice, once as the player's own and once as a
 * remote one, with frames run after each. The car is shared between inputs, so a run ends by
 * putting its stock record back and stopping its motion.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/records/CompleteRecord.h"
#include "data/serialization/SerializeFactory.h"
#include "fuzz/entries/FuzzEntries.h"
#include "platform/json/JsonMapping.h"
#include "platform/physics/RigidBody.h"

namespace rz::Fuzzing {
namespace {

// Walks arrays and objects recursively and stops at the first infinite or NaN number. Strings,
// booleans, nulls and empty containers count as finite.
bool IsFiniteEverywhere(const Json& json) {
    if (const auto* number = std::get_if<float>(&json.Variant())) return std::isfinite(*number);
    if (const auto* number = std::get_if<double>(&json.Variant())) return std::isfinite(*number);
    if (const Json::Array* items = json.Items()) return std::ranges::all_of(*items, IsFiniteEverywhere);
    if (const Json::Object* members = json.Members()) {
        return std::ranges::all_of(*members, [](const auto& member) { return IsFiniteEverywhere(member.second); });
    }
    return true;
}

template <class Record>
std::optional<Record> Decode(std::string_view bytes) {
    try {
        return Serializer::Deserialize<Record>(bytes);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

void Require(bool holds, std::string_view what) {
    if (holds) return;
    // The precision bounds the print, because a string_view need not end in a zero byte.
    std::fprintf(stderr, "A promise is broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void CarRecord(std::string_view bytes, CarSettings& car, const std::function<void()>& runFrames) {
    std::optional<CarData> record = Decode<CarData>(bytes);
    // Bytes that give no CarData, or one without a build, are tried again as a bare build, which
    // then borrows this car's ID. If that fails too, a CarData without a build still goes on.
    if (!record || !record->tuning) {
        if (auto build = Decode<CarTuningData>(bytes)) record = CarData{car.carData.carID, std::move(*build), {}};
    }
    if (!record) return;

    // What CompleteRecord promises, and that the completed record is a value the store gives back unchanged.
    CarData completed = *record;
    CompleteRecord(completed, car.carData);
    Require(completed.tuning && completed.tuning->paintParams, "a completed record has a build and its paint");
    const Json json = ToJson(completed);
    Require(IsFiniteEverywhere(json), "a completed record has finite numbers");
    // A failed decode is nullopt, which equals no record, so it breaks this promise as well.
    Require(Decode<CarData>(json.Write()) == completed, "a completed record reads back the same");

    // As the player's own car, and as another player's.
    RigidBody& body = *car.carRigidbody;
    for (const bool own : {true, false}) {
        try {
            if (own) {
                CarManager::ins->LoadAndApplyCarData(car, *record, false, false, false);
            } else {
                CarManager::ApplyToRemoteCar(car, *record);
            }
        } catch (const Error&) {
            // The engine's guard logs it, and the car stays as it was shown.
        }
        // Outside the try, so the frames and the check also follow a record that was refused.
        runFrames();
        Require(IsFinite(body.Position()) && IsFinite(body.Velocity()), "a car with any record stays in the world");
    }

    CarManager::ins->LoadAndApplyCarData(car, car.carData, false, false, false);
    body.Teleport({}, {});
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

} // namespace rz::Fuzzing
