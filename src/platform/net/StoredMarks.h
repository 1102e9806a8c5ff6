#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Text.h"

namespace rz {

// What a game has stored of one kind of value that the server owes its player, as the game sends it and as a save
// keeps it: numbers, comma-separated, and "0" for none, as no item has that number and a header is never empty. A
// kind that the server hands out in order keeps only the highest.
struct StoredMarks {
    // More than a player can ever be owed of one kind; a longer text is not a game's.
    static constexpr size_t Most = 4096;

    std::vector<std::int64_t> numbers;

    // None for a text that is not a list of numbers.
    static std::optional<StoredMarks> Parse(std::string_view text) {
        StoredMarks marks;
        if (Text::Trim(text).empty()) return marks;
        for (const std::string_view piece : Text::Split(text, ',')) {
            const auto number = Text::ToNumber<std::int64_t>(Text::Trim(piece));
            if (!number || *number < 0 || marks.numbers.size() >= Most) return std::nullopt;
            if (*number > 0) marks.numbers.push_back(*number);
        }
        return marks;
    }
    std::string Write() const {
        std::string text;
        for (const std::int64_t number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
        return text.empty() ? "0" : text;
    }

    std::int64_t Highest() const { return numbers.empty() ? 0 : std::ranges::max(numbers); }
    bool Shows(std::int64_t number) const { return std::ranges::count(numbers, number) > 0; }
    void Add(std::int64_t number) {
        if (!Shows(number)) numbers.push_back(number);
    }
};

} // namespace rz
