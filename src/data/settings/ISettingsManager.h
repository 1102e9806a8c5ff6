#pragma once

#include <optional>

#include "app/locators/IManager.h"
#include "platform/core/Event.h"
#include "platform/reflect/TypeOf.h"

namespace rz {

// The typed store over the preferences. Most code goes through the facade, Settings(), instead. A read never
// writes; a stored value of the wrong type or form is logged and counts as absent.
class ISettingsManager : public IManager {
public:
    template <class T>
    void Set(std::string_view key, const T& value) {
        Write(key, ValueOf(value));
    }

    // None also for a record that was stored as null.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        std::optional<T> value(std::in_place);
        if (!Read(key, ValueOf(*value))) value.reset();
        return value;
    }

    template <class T>
    T Get(std::string_view key, T defaultValue = {}) const {
        return Find<T>(key).value_or(std::move(defaultValue));
    }

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void Clear() = 0;
    // Stores all that `writes` sets, or nothing if it throws or the game is killed.
    virtual void Transact(const Action& writes) = 0;

protected:
    virtual void Write(std::string_view key, ValueRef value) = 0;
    virtual bool Read(std::string_view key, ValueRef value) const = 0;
};

} // namespace rz
