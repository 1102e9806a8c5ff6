#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace rz {

// Two to four numbers, which compare as versions do: 3.3 is below 3.3.0. None for any other text.
inline std::optional<std::vector<unsigned>> ParseGameVersion(std::string_view text) {
    std::vector<unsigned> numbers;
    for (const std::string_view piece : Text::Split(text, '.')) {
        const auto number = Text::ToNumber<unsigned>(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    if (numbers.size() < 2 || numbers.size() > 4) return {};
    return numbers;
}

} // namespace rz
