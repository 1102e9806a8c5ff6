#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rz {

// A reading of the local or the UTC clock, in ticks of 100 ns since 0001-01-01. Comparisons and differences
// look at the ticks alone, so keep to one kind.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    // The machine's own clock. The game asks Calendar instead, which a script can move.
    static DateTime SystemUtcNow();
    static DateTime FromFields(const Fields& fields, Kind kind = Kind::Unspecified);
    static DateTime FromUnixSeconds(double seconds);
    // The stored form: the kind in the top two bits, and a local time as its UTC ticks.
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    static std::optional<DateTime> FromIso(std::string_view text);

    Fields Split() const;
    double UnixSeconds() const;
    std::int64_t ToBinary() const;
    std::string ToIso() const;
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond; }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

} // namespace rz
