/*
 * Converts a count of 100-nanosecond ticks to and from calendar fields, Unix time, a packed
 * integer and ISO text. The calendar work is left to the C library, so values pass through Unix
 * seconds, and epochSeconds moves between the two starting points. Shifted and FromFields hold
 * their results within 0 and MaxTicks.
 */
#include "platform/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace rz {
namespace {

constexpr std::int64_t epochSeconds = 62'135'596'800;

// Uses gmtime_r for every kind, so the fields show the stored clock reading without a zone shift.
std::tm BrokenDown(const DateTime& time) {
    const std::time_t seconds = time.ticks / DateTime::TicksPerSecond - epochSeconds;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

DateTime Shifted(const DateTime& time, std::int64_t ticks, DateTime::Kind kind) {
    return {std::clamp<std::int64_t>(time.ticks + ticks, 0, DateTime::MaxTicks), kind};
}

} // namespace

DateTime DateTime::SystemUtcNow() {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    return {epochSeconds * TicksPerSecond + now.count() / 100, Kind::Utc};
}

// timegm carries over what is out of range: month 13 becomes January of the next year.
DateTime DateTime::FromFields(const Fields& f, Kind kind) {
    std::tm fields{f.second, f.minute, f.hour, f.day, f.month - 1, f.year - 1900};
    return {std::clamp<std::int64_t>(timegm(&fields) + epochSeconds, 0, MaxTicks / TicksPerSecond) * TicksPerSecond,
            kind};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{epochSeconds * TicksPerSecond, Kind::Utc}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    // The low 62 bits hold the ticks and the top two the kind. A local time is stored as UTC under
    // the sign bit, so it comes back in the zone of the device that reads it.
    const std::int64_t ticks = binary & 0x3FFF'FFFF'FFFF'FFFF;
    if (ticks > MaxTicks) return {};
    if (binary < 0) return DateTime{ticks, Kind::Utc}.ToLocal();
    return DateTime{ticks, binary == ticks ? Kind::Unspecified : Kind::Utc};
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    Fields f;
    int used = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d%n", &f.year, &f.month, &f.day, &f.hour,
                    &f.minute, &f.second, &used) != 6) {
        return {};
    }
    DateTime time = FromFields(f);
    text.remove_prefix(used);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // ".25" adds 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After seven digits the unit is
        // 0, so further ones are read but add nothing.
        for (std::int64_t unit = TicksPerSecond / 10; !text.empty() && text[0] >= '0' && text[0] <= '9'; unit /= 10) {
            time.ticks += (text[0] - '0') * unit;
            text.remove_prefix(1);
        }
    }
    if (text.empty()) return time;
    if (text == "Z") return DateTime{time.ticks, Kind::Utc};

    char sign[2] = {};
    int hours = 0;
    int minutes = 0;
    if (text.size() != 6 || std::sscanf(std::string(text).c_str(), "%1[+-]%2d:%2d", sign, &hours, &minutes) != 3)
        return {};
    const std::int64_t offset = (hours * 60 + minutes) * 60 * TicksPerSecond;
    // The offset is taken off to reach UTC: 12:00+02:00 is 10:00 UTC, which is then given in local
    // time.
    return Shifted(time, sign[0] == '+' ? -offset : offset, Kind::Utc).ToLocal();
}

DateTime::Fields DateTime::Split() const {
    const std::tm f = BrokenDown(*this);
    return {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

double DateTime::UnixSeconds() const {
    return ToUtc().SecondsSince({epochSeconds * TicksPerSecond});
}

std::int64_t DateTime::ToBinary() const {
    const std::uint64_t stored = kind == Kind::Local ? ToUtc().ticks : ticks;
    return static_cast<std::int64_t>(stored | static_cast<std::uint64_t>(kind) << 62);
}

std::string DateTime::ToIso() const {
    const Fields f = Split();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
    if (const std::int64_t fraction = ticks % TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // The fraction isn't 0, so a digit always remains after the point: ".2500000" becomes
        // ".25".
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == Kind::Utc) text += 'Z';
    if (kind == Kind::Local) {
        // The offset is the gap between the two clock readings. For -210 minutes the sign is
        // written once and the rest from the absolute value, as -03:30.
        const long minutes = std::lround(SecondsSince(ToUtc()) / 60);
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

// An unspecified time is taken as local here, but as UTC in ToLocal.
DateTime DateTime::ToUtc() const {
    if (kind == Kind::Utc) return *this;
    std::tm fields = BrokenDown(*this);
    // -1 lets mktime work out whether summer time applies. It also fills in tm_gmtoff, which is
    // all that is needed from it.
    fields.tm_isdst = -1;
    std::mktime(&fields);
    return Shifted(*this, -fields.tm_gmtoff * TicksPerSecond, Kind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind == Kind::Local) return *this;
    const std::time_t seconds = ticks / TicksPerSecond - epochSeconds;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return Shifted(*this, fields.tm_gmtoff * TicksPerSecond, Kind::Local);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr double longest = static_cast<double>(MaxTicks);
    // Clamped before rounding, because llround gives no dependable result for a value beyond its
    // type.
    return Shifted(*this, std::llround(std::clamp(seconds * TicksPerSecond, -longest, longest)), kind);
}

} // namespace rz
