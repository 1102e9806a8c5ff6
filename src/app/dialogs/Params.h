#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace rz {

// One value of any kind. A literal or a view becomes a std::string, and a lambda without parameters an Action.
class Param {
public:
    template <class T>
        requires(!std::same_as<T, Param>)
    Param(T value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return;
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            _value = std::string(std::move(value));
        } else if constexpr (std::invocable<T&>) {
            _value = Action(std::move(value));
        } else {
            _value = std::move(value);
        }
    }

    bool IsNull() const { return !_value.has_value(); }

    // None for a value of another kind.
    template <class T>
    std::optional<T> As() const {
        const T* value = std::any_cast<T>(&_value);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

private:
    std::any _value;
};

// What a dialog is opened with; each dialog says what it expects where.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<Param> values) : _values(values) {}

    size_t Count() const { return _values.size(); }

    // None past the end, and for a value of another kind.
    template <class T>
    std::optional<T> Get(size_t index) const {
        return index < _values.size() ? _values[index].As<T>() : std::nullopt;
    }

    // These two are empty instead.
    std::string GetText(size_t index) const { return Get<std::string>(index).value_or(""); }
    Action GetAction(size_t index) const { return Get<Action>(index).value_or(nullptr); }

private:
    std::vector<Param> _values;
};

} // namespace rz
