#pragma once

#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace rz::playtest {

struct Line {
    // "file:number", and the line as it was written.
    std::string place;
    std::string text;
    // Split at spaces outside quotes and brackets; quotes are kept.
    std::vector<std::string> words;
};

// The lines in the order in which they run: includes are read and repeats unrolled.
using Script = std::vector<Line>;

// These throw an Error with the place of a mistake. Includes are relative to `file`.
Script ReadScript(const Path& file);
Script ParseScript(std::string_view text, const Path& file);

// Hands out a line's words from left to right; each call throws when the next word is not what it asks for.
class Words {
public:
    explicit Words(const Line& line) : _words(line.words) {}

    bool AtEnd() const { return _next == _words.size(); }
    bool NextIsQuoted() const { return !AtEnd() && _words[_next].starts_with('"'); }
    // Takes the next word if it is this one.
    bool Accept(std::string_view word);
    const std::string& Word();
    // A word, without its quotes if it has them.
    std::string Text();
    double Number();
    void End() const;

private:
    const std::vector<std::string>& _words;
    size_t _next = 0;
};

// Knows \", \\ and \n.
std::string Unquoted(std::string_view word);

} // namespace rz::playtest
