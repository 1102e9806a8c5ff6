/*
 * Turns the text of bars into notes with steps, pitches and velocities. Each call appends one bar
 * to a line, and steps count from the start of that line. A bar's length is checked after its
 * notes are appended, so a line is not fit for use after an Error.
 */
#include "content/sound/music/Notation.h"

#include "platform/core/Text.h"

namespace rz::content {
namespace {

void CheckLength(std::string_view bar, int steps) {
    if (steps != Score::StepsPerBar) throw Error("the bar \"{}\" has {} steps", Text::Trim(bar), steps);
}

// Shortens the text only if the prefix is there, so that calls can be chained to read optional
// signs in a fixed order.
bool TakePrefix(std::string_view& text, char prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

int ParsePitch(std::string_view name) {
    // The place in this string is the number of semitones above C: E is 4, F is 5.
    const size_t letter = std::string_view("C D EF G A B").find(name.substr(0, 1));
    std::string_view rest = name.substr(name.empty() ? 0 : 1);
    const int accidental = TakePrefix(rest, '#') ? 1 : TakePrefix(rest, 'b') ? -1 : 0;
    const auto octave = Text::ToNumber<int>(rest);
    if (letter == std::string_view::npos || !octave) throw Error("{} is no note or chord", name);
    // MIDI numbering: A4 is 12 * 5 + 9 = 69, and Bb3 is 12 * 4 + 11 - 1 = 58.
    return 12 * (*octave + 1) + static_cast<int>(letter) + accidental;
}

void AppendDrumBar(Line& line, std::string_view bar) {
    const int start = line.steps;
    for (const char sign : Text::Replace(bar, " ", "")) {
        // 0 covers both a rest and an unknown sign; the test for a dot below tells them apart.
        const float velocity = sign == 'X' ? 1 : sign == 'x' ? 0.72f : sign == 'o' ? 0.3f : 0;
        if (velocity > 0) {
            line.notes.push_back({line.steps, 1, {0}, velocity});
        } else if (sign != '.') {
            throw Error("{} is no stroke of a drum", sign);
        }
        ++line.steps;
    }
    CheckLength(bar, line.steps - start);
}

void AppendNoteBar(Line& line, std::string_view bar, const Chords& chords) {
    const int start = line.steps;
    for (const std::string_view word : Text::Words(bar)) {
        const auto parts = Text::Split(word, ':');
        // "C4" lasts one step and "C4:4" four. A length that is no number becomes 0 and is refused
        // below.
        const int length = parts.size() == 1 ? 1 : Text::ToNumber<int>(parts[1]).value_or(0);
        if (length < 1 || parts.size() > 2) throw Error("{} has no proper length", word);
        std::string_view name = parts[0];
        if (name == "_") {
            if (line.notes.empty()) throw Error("a tie has no note before it");
            // The note may stand in an earlier bar of the line, so a tie can cross the bar line.
            line.notes.back().length += length;
        } else if (name != "-") {
            Score::Note& note = line.notes.emplace_back(Score::Note{line.steps, length});
            // The signs must come in this order: "~,C4" is a soft note that slides, while ",~C4"
            // fails unless a chord has the name "~C4".
            note.slides = TakePrefix(name, '~');
            note.velocity = TakePrefix(name, ',') ? 0.55f : 1;
            // A chord's name is tried before a pitch.
            const auto chord = chords.find(name);
            note.pitches = chord != chords.end() ? chord->second : std::vector{ParsePitch(name)};
        }
        line.steps += length;
    }
    CheckLength(bar, line.steps - start);
}

} // namespace rz::content
