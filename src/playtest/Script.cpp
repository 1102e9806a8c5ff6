/*
 * Reads script text into a flat list of lines, each with its place and its words. Append does this
 * for one file: it calls itself for `include` and unrolls `repeat` blocks as they close, so
 * whoever plays the script sees neither. Words is the cursor that takes a line apart word by word,
 * here and in the parsers of commands and conditions.
 */
#include "playtest/Script.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz::playtest {
namespace {

constexpr int maxIncludeDepth = 16;
constexpr double maxLines = 1e6;

std::vector<std::string> SplitWords(std::string_view text) {
    // The last entry is the word being built, so there is always one to add to; if it is still
    // empty at the end, it is dropped. Quotes stay part of the word until Unquoted removes them:
    // `press "Big Button" # twice` gives `press` and `"Big Button"`.
    std::vector<std::string> words(1);
    bool quoted = false;
    int brackets = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted && !brackets && (c == ' ' || c == '\t')) {
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        // A comment starts only where a word would, so `Slot#2` stays whole, as does a mark within
        // quotes or brackets.
        if (c == '#' && words.back().empty()) break;
        words.back() += c;
        // The character after a backslash is copied unseen, so an escaped quote does not end the
        // text.
        if (quoted && c == '\\' && i + 1 < text.size()) words.back() += text[++i];
        if (c == '"') quoted = !quoted;
        if (!quoted) brackets += (c == '(') - (c == ')');
    }
    if (quoted || brackets) throw Error("a quote or a bracket is not closed");
    if (words.back().empty()) words.pop_back();
    return words;
}

struct Repeat {
    size_t firstLine;
    double count;
};

void Unroll(Script& script, Repeat repeat) {
    // Copied before the script is cut back to where the body began. A count of 0 then leaves
    // nothing of it.
    const Script body(script.begin() + static_cast<std::ptrdiff_t>(repeat.firstLine), script.end());
    // The 1 added makes an empty body count too, so the limit also bounds the loop: 1000 rounds of
    // 999 lines just pass. An inner block is unrolled already when the outer one is measured.
    if (repeat.count * static_cast<double>(body.size() + 1) > maxLines) throw Error("too many lines");
    script.resize(repeat.firstLine);
    for (int i = 0; i < repeat.count; ++i) script.insert(script.end(), body.begin(), body.end());
}

void Append(Script& script, std::string_view source, const Path& file, int depth) {
    if (depth > maxIncludeDepth) throw Error("includes itself");
    // Kept for each file, so a `repeat` has to end in the file it began in.
    std::vector<Repeat> open;
    int number = 0;
    for (const std::string_view text : Text::Split(source, '\n')) {
        Line line{fmt::format("{}:{}", file.string(), ++number), std::string(Text::Trim(text))};
        try {
            line.words = SplitWords(line.text);
            Words words(line);
            if (words.Accept("include")) {
                // The path is relative to the file that includes it, not to the working folder.
                const Path included = (file.parent_path() / words.Text()).lexically_normal();
                Append(script, Files::Read(included), included, depth + 1);
            } else if (words.Accept("repeat")) {
                // The size is the index the next line will get, which is the first of the body.
                open.push_back({script.size(), words.Number()});
            } else if (words.Accept("end")) {
                if (open.empty()) throw Error("end without repeat");
                Unroll(script, open.back());
                open.pop_back();
            } else {
                if (!words.AtEnd()) script.push_back(line);
                // Skips the check for extra words: an ordinary line's words are judged later, by
                // the parser of its command.
                continue;
            }
            words.End();
        } catch (const Error& error) {
            // An error inside an included file gains one place for each level on its way out, the
            // outermost first.
            throw Error("{}: {}", line.place, error.what());
        }
    }
    if (!open.empty()) throw Error("{}: repeat without end", file.string());
}

} // namespace

Script ReadScript(const Path& file) {
    return ParseScript(Files::Read(file), file);
}

Script ParseScript(std::string_view text, const Path& file) {
    Script script;
    Append(script, text, file, 0);
    return script;
}

bool Words::Accept(std::string_view word) {
    if (AtEnd() || _words[_next] != word) return false;
    ++_next;
    return true;
}

const std::string& Words::Word() {
    if (AtEnd()) throw Error("the line ends too soon");
    return _words[_next++];
}

std::string Words::Text() {
    return Unquoted(Word());
}

double Words::Number() {
    const std::string& word = Word();
    const auto number = Text::ToNumber<double>(word);
    // Infinity and NaN are refused, which limits rely on: a NaN count would pass the comparison in
    // Unroll.
    if (!number || !std::isfinite(*number)) throw Error("{} is not a number", word);
    return *number;
}

void Words::End() const {
    if (!AtEnd()) throw Error("{} is one word too many", _words[_next]);
}

std::string Unquoted(std::string_view word) {
    if (word.size() < 2 || !word.starts_with('"') || !word.ends_with('"')) return std::string(word);
    std::string text;
    for (size_t i = 1; i + 1 < word.size(); ++i) {
        // `\n` becomes a line break, and any other escaped character stands for itself, so `\"`
        // gives a quote and `\\` one backslash.
        const bool escaped = word[i] == '\\';
        if (escaped) ++i;
        text += escaped && word[i] == 'n' ? '\n' : word[i];
    }
    return text;
}

} // namespace rz::playtest
