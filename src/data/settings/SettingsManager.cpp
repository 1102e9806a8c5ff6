/*
 * Stores typed values in the Preferences service, which holds ints, floats, 64-bit ints and
 * strings. Set passes through Write and Encode, Find through Read and Decode, and the two coders
 * must agree on the form of each type. A value that cannot be decoded is logged and reported as
 * absent, so a bad entry costs only itself. The constructor checks the store's version before
 * anything else can use this object.
 */
#include "data/settings/SettingsManager.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/json/JsonMapping.h"
#include "platform/preferences/Preferences.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

constexpr std::string_view versionKey = "version";

template <class T>
bool Is(ValueRef value) {
    // An exact match: an enum is not an int here and goes the JSON way.
    return *value.type->id == typeid(T);
}

// A branch added here needs its twin in Decode, or the stored value will not read back.
Preferences::Value Encode(ValueRef value) {
    if (Is<int>(value)) return value.As<int>();
    if (Is<float>(value)) return value.As<float>();
    if (Is<std::int64_t>(value)) return value.As<std::int64_t>();
    if (Is<bool>(value)) return value.As<bool>() ? 1.0f : 0.0f;
    if (Is<std::string>(value)) return value.As<std::string>();
    if (Is<DateTime>(value)) return std::to_string(value.As<DateTime>().ToBinary());
    return WriteJson(value).Write();
}

template <class T>
const T& Held(const Preferences::Value& stored) {
    // Nothing is converted: an int setting stored as a float is an error, not a rounded number.
    if (const T* held = std::get_if<T>(&stored)) return *held;
    throw Error("it has another type");
}

DateTime ParseTime(std::string_view text) {
    const auto binary = Text::ToNumber<std::int64_t>(text);
    const auto time = binary ? DateTime::FromBinary(*binary) : std::nullopt;
    if (!time) throw Error("it is not a time");
    return *time;
}

// False for null.
bool Decode(const Preferences::Value& stored, ValueRef value) {
    if (Is<int>(value)) {
        value.As<int>() = Held<int>(stored);
    } else if (Is<float>(value)) {
        value.As<float>() = Held<float>(stored);
    } else if (Is<std::int64_t>(value)) {
        value.As<std::int64_t>() = Held<std::int64_t>(stored);
    } else if (Is<bool>(value)) {
        value.As<bool>() = Held<float>(stored) != 0;
    } else if (Is<std::string>(value)) {
        value.As<std::string>() = Held<std::string>(stored);
    } else if (Is<DateTime>(value)) {
        value.As<DateTime>() = ParseTime(Held<std::string>(stored));
    } else {
        const Json json = Json::Parse(Held<std::string>(stored));
        // Leaves before ReadJson, so that a stored null counts as absent instead of being mapped
        // onto the record.
        if (json.IsNull()) return false;
        ReadJson(json, value);
    }
    return true;
}

} // namespace

SettingsManager::SettingsManager() {
    // A version that cannot be read is no reason to throw a player's progress away.
    const int stored = HasKey(versionKey) ? Get(versionKey, version) : 0;
    // Without the key the version is 0 and the store is wiped; 21 is wiped too, and 22 is kept. An
    // unreadable version falls back to the current one and is kept.
    if (stored >= version) return;
    // Clear removes the version as well, so it is set afterwards. One transaction covers both: a
    // wipe without the new version would be repeated at the next start, taking newer progress with
    // it.
    Transact([this] {
        Clear();
        Set(versionKey, version);
    });
}

bool SettingsManager::HasKey(std::string_view key) const {
    return Service<Preferences>().HasKey(key);
}

void SettingsManager::Clear() {
    Service<Preferences>().DeleteAll();
}

void SettingsManager::Transact(const Action& writes) {
    Service<Preferences>().Transact(writes);
}

void SettingsManager::Write(std::string_view key, ValueRef value) {
    Service<Preferences>().Set(key, Encode(value));
}

bool SettingsManager::Read(std::string_view key, ValueRef value) const {
    const auto stored = Service<Preferences>().Find(key);
    // A missing key is normal and is not logged.
    if (!stored) return false;
    try {
        return Decode(*stored, value);
    } catch (const Error& error) {
        Log::Warning("The stored {} reads as its default: {}", key, error.what());
        // The value may be half filled by now; Find discards it on false.
        return false;
    }
}

} // namespace rz
