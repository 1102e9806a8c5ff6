/*
 * Writes ages, dates and times through ICU, in a locale made anew for each call, so a change of
 * language shows in the next text. Dates and times share one path that differs only in which half
 * is left out.
 */
#include "platform/translation/TimeText.h"

#include <unicode/datefmt.h>
#include <unicode/reldatefmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

#include "platform/core/Error.h"
#include "platform/translation/Translation.h"

namespace rz::TimeText {
namespace {

constexpr double day = 86'400;
// Must run from the longest to the shortest, because Ago takes the first unit that fits. A year of
// 365 days and a month of 30 mean that 360 days read as 12 months.
constexpr std::pair<double, URelativeDateTimeUnit> units[] = {
    {365 * day, UDAT_REL_UNIT_YEAR}, {30 * day, UDAT_REL_UNIT_MONTH}, {day, UDAT_REL_UNIT_DAY},
    {3600, UDAT_REL_UNIT_HOUR},      {60, UDAT_REL_UNIT_MINUTE},      {1, UDAT_REL_UNIT_SECOND},
};

// With the digits that the rest of the interface uses.
icu::Locale CurrentLocale() {
    return {fmt::format("{}@numbers=latn", Translation::Language()).c_str()};
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string Format(DateTime time, icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle) {
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, CurrentLocale()));
    if (!format) throw Error("There is no date format for {}", Translation::Language());
    // The reading is shown as it stands, whatever clock it is of.
    format->setTimeZone(*icu::TimeZone::getGMT());
    // Relabelling the ticks as UTC and formatting in GMT cancel out, so 14:30 prints as 14:30 in
    // any zone. ICU counts in milliseconds, hence the 1000.
    icu::UnicodeString text;
    text = format->format(DateTime{time.ticks, DateTime::Kind::Utc}.UnixSeconds() * 1000, text);
    // The fonts lack the narrow no-break space.
    return ToUtf8(text.findAndReplace(icu::UnicodeString(u'\u202F'), icu::UnicodeString(u' ')));
}

} // namespace

// Rounds down and negates, since ICU takes negative amounts as past: 90 seconds become -1 minute.
// Less than one second, or a negative age, gives the word for now.
std::string Ago(double seconds) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(CurrentLocale(), status);
    icu::UnicodeString text;
    for (const auto& [length, unit] : units) {
        if (seconds >= length)
            return ToUtf8(formatter.formatNumeric(-std::floor(seconds / length), unit, text, status));
    }
    return ToUtf8(formatter.format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, text, status));
}

std::string ShortDate(DateTime time) {
    return Format(time, icu::DateFormat::kShort, icu::DateFormat::kNone);
}

std::string ShortTime(DateTime time) {
    return Format(time, icu::DateFormat::kNone, icu::DateFormat::kShort);
}

} // namespace rz::TimeText
