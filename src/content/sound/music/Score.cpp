/*
 * Reads a song into tracks with timed notes, and turns steps into seconds. A ScoreReader takes the
 * song's elements in their order, and each may only use what stands before it: phrases need their
 * tracks and chords, sections their phrases. Phrases are kept as lines for each track, and each
 * section copies them to the end of the score so far. The notes are sorted last, since sections do
 * not place them in order of time.
 */
#include "content/sound/music/Score.h"

#include <algorithm>

#include "content/sound/music/Notation.h"
#include "platform/core/Text.h"

namespace rz::content {
namespace {

class ScoreReader {
public:
    ScoreReader(Score& score, const Markup& band) : _score(score), _band(band) {}

    void Read(const Markup& element) {
        if (element.tag == "Track") return ReadTrack(element);
        if (element.tag == "Chords") return ReadChords(element);
        if (element.tag == "Phrase") return ReadPhrase(element);
        if (element.tag == "Section") return ReadSection(element);
        throw element.origin.Fault(fmt::format("a song has no {}", element.tag));
    }

private:
    // By the index of the track.
    using Phrase = std::map<size_t, Line>;

    void ReadTrack(const Markup& element) {
        const Attributes track(element, "name plays level pan spread strum reverb echo beat");
        // The track keeps a pointer to its patch in the band, so the band must outlive the score.
        const auto patch = std::ranges::find(_band.children, element.Require("plays"),
                                             [](const Markup& member) { return member.Require("name"); });
        if (patch == _band.children.end()) throw element.origin.Fault("the band has no " + element.Require("plays"));
        _score.tracks.push_back({element.Require("name"), &*patch, FromDecibels(track.Number("level")),
                                 track.Number("pan", 0), track.Number("spread", 0), track.Number("strum", 0),
                                 track.Number("reverb", 0), track.Number("echo", 0), track.Has("beat")});
    }

    // Hands over each line's first word and the rest of it.
    template <class Visit>
    static void ForEachLine(const Markup& element, Visit visit) {
        for (std::string_view line : Text::Split(element.text, '\n')) {
            line = Text::Trim(line);
            if (line.empty()) continue;
            const std::string_view name = Text::Words(line).front();
            try {
                // The line is trimmed, so it begins with the name, and cutting off the name's
                // length leaves the rest.
                visit(std::string(name), line.substr(name.size()));
            } catch (const Error& error) {
                // Parsing errors only quote the mistake; this ties them to the element they stand
                // in.
                throw element.origin.Fault(error.what());
            }
        }
    }

    void ReadChords(const Markup& element) {
        ForEachLine(element, [&](const std::string& name, std::string_view notes) {
            // A chord named again gains pitches rather than being replaced. "Am A3 C4 E4" gives
            // 57, 60 and 64.
            for (const std::string_view note : Text::Words(notes)) _chords[name].push_back(ParsePitch(note));
        });
    }

    void ReadPhrase(const Markup& element) {
        // A phrase or track that is named again goes on where its line ended.
        Phrase& phrase = _phrases[element.Require("name")];
        ForEachLine(element, [&](const std::string& name, std::string_view bars) {
            const auto track = std::ranges::find(_score.tracks, name, &Score::Track::name);
            if (track == _score.tracks.end()) throw Error("there is no track {}", name);
            Line& line = phrase[track - _score.tracks.begin()];
            for (const std::string_view bar : Text::Split(bars, '|'))
                track->patch->tag == "Drum" ? AppendDrumBar(line, bar) : AppendNoteBar(line, bar, _chords);
        });
    }

    void ReadSection(const Markup& element) {
        const Attributes section(element, "name bars play open fill sweep");
        const int start = _score.steps;
        // The section starts where the score ended, and the score now ends with it.
        const int end = _score.steps += static_cast<int>(section.Number("bars")) * Score::StepsPerBar;
        ForEachLineOf(element, "play", [&](auto& notes, const Line& line) {
            // Repeats the line to fill the section: one of 2 bars in a section of 5 starts three
            // times, and the last time only its first bar is heard.
            for (int step = start; step < end; step += line.steps) Place(notes, line, step, end);
        });
        // Plays once, at the start of the section, on top of what is there.
        ForEachLineOf(element, "open", [&](auto& notes, const Line& line) { Place(notes, line, start, end); });
        ForEachLineOf(element, "fill", [&](auto& notes, const Line& line) {
            // A fill takes over the end of the section: one bar in a section of four clears the
            // fourth on its own tracks. It must come after "play" and "open" to clear their notes.
            // A fill longer than the section starts with it and loses its end, so it never touches
            // the section before.
            const int first = std::max(start, end - line.steps);
            std::erase_if(notes, [&](const Score::Note& note) { return note.step >= first; });
            Place(notes, line, first, end);
        });
        if (section.Has("sweep")) {
            const auto hertz = section.Rows("sweep", 2).front();
            _score.sweeps.push_back({start, end, hertz[0], hertz[1]});
        }
    }

    // Visits each line of the phrases that the attribute names, with the notes of its track. A
    // missing attribute means nothing to do.
    template <class Visit>
    void ForEachLineOf(const Markup& section, std::string_view attribute, Visit visit) {
        if (!section.Find(attribute)) return;
        for (const std::string_view name : Text::Words(section.Require(attribute))) {
            const auto phrase = _phrases.find(name);
            if (phrase == _phrases.end()) throw section.origin.Fault(fmt::format("there is no phrase {}", name));
            for (const auto& [track, line] : phrase->second) visit(_score.tracks[track].notes, line);
        }
    }

    // Only a note's start is held against the end, so a long note may sound into the next section.
    // Each note is copied, as the line may be placed again.
    static void Place(std::vector<Score::Note>& notes, const Line& line, int start, int end) {
        for (Score::Note note : line.notes) {
            note.step += start;
            if (note.step < end) notes.push_back(std::move(note));
        }
    }

    Score& _score;
    const Markup& _band;
    Chords _chords;
    std::map<std::string, Phrase, std::less<>> _phrases;
};

} // namespace

Score Score::Read(const Markup& song, const Markup& band) {
    const Attributes attributes(song, "tempo swing room");
    Score score{attributes.Number("tempo"), attributes.Number("swing"), attributes.Number("room")};
    ScoreReader reader(score, band);
    for (const Markup& element : song.children) reader.Read(element);
    // Performer slides start from the note before, so the order must follow time. Stable sorting
    // keeps notes of one step in the order they were placed.
    for (Track& track : score.tracks) std::ranges::stable_sort(track.notes, {}, &Note::step);
    return score;
}

double Score::SecondsAt(int step) const {
    // A step is a quarter of a beat, 15 / tempo seconds, and swing delays the odd ones by a part
    // of a step. At tempo 120 with swing 0.2, step 4 falls at 0.5 seconds and step 5 at 0.65
    // instead of 0.625.
    return (step + static_cast<double>(step % 2 * swing)) * 15 / tempo;
}

} // namespace rz::content
