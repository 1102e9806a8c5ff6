/*
 * Replaces listed words by asterisks. The text is decoded to whole characters and cut into runs by
 * CensorWords, and each run is put in lower case and compared with the patterns. A replacement
 * keeps the length, so positions hold while the text changes, and the second pass can work on the
 * result of the first.
 */
#include "platform/core/BadWords.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace rz::BadWords {
namespace {

// A '*' stands for any letters at that end of the word.
// clang-format off
constexpr std::u32string_view patterns[] = {
    U"*fuck*", U"shit", U"shits", U"shitt*", U"shithead*", U"bullshit*", U"*bitch*", U"cunt", U"cunts", U"asshole*",
    U"arsehole*", U"dickhead*", U"cocksuck*", U"bastard", U"bastards", U"whore*", U"slut", U"sluts", U"wanker*",
    U"twat", U"twats", U"pussy", U"nigger*", U"nigga", U"niggas", U"faggot*", U"kike", U"kikes",
    U"puta", U"putas", U"puto", U"putos", U"mierda*", U"pendej*", U"cabrón", U"cabron", U"cabrones", U"coño",
    U"joder", U"gilipollas", U"maricón", U"maricon*", U"chingad*", U"hijoputa*",
    U"scheiß*", U"scheiss*", U"arschloch*", U"fotze*", U"hurensohn*", U"wichser*", U"ficken", U"fick", U"schlampe*",
    U"merde*", U"putain*", U"pute", U"putes", U"connard*", U"connasse*", U"salope*", U"enculé*", U"encule*",
    U"хуй*", U"хуе*", U"хуё*", U"хуя*", U"нахуй", U"похуй", U"*пизд*", U"бля", U"бляд*", U"блят*", U"еба*", U"ёба*",
    U"заеб*", U"уеб*", U"долбоеб*", U"сука", U"суки", U"мудак*", U"пидор*", U"пидар*", U"гандон*", U"шлюх*",
    U"підор*", U"підар*", U"їба*", U"йоба*", U"курва",
    U"شرموط*", U"قحبة", U"كس", U"كسمك", U"منيوك*", U"عرص", U"طيز",
};
// clang-format on

constexpr std::u32string_view imitations = U"013457@$";
// Pairs up with the line above by position: '3' is read as 'e' and '$' as 's'. Both must stay
// equally long.
constexpr std::u32string_view imitated = U"oieastas";

// The small letter lies 0x20 above its capital in the first three ranges, but 0x50 above from Ѐ to
// Џ: Ё (0x401) becomes ё (0x451).
char32_t Lower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ') || (c >= U'А' && c <= U'Я')) return c + 0x20;
    return c >= U'Ѐ' && c <= U'Џ' ? c + 0x50 : c;
}

bool IsLetter(char32_t c) {
    return (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= U'À' && c <= U'ӿ') || (c >= 0x620 && c <= 0x64A);
}

bool IsImitation(char32_t c) {
    return imitations.find(c) != imitations.npos;
}

// With "dog*", "dogs" matches and "hotdog" doesn't; "*dog*" takes both. A leading '*' only works
// together with one at the end.
bool Matches(std::u32string_view word, std::u32string_view pattern) {
    if (!pattern.ends_with('*')) return word == pattern;
    pattern.remove_suffix(1);
    return pattern.starts_with('*') ? word.find(pattern.substr(1)) != word.npos : word.starts_with(pattern);
}

bool IsBad(std::u32string word) {
    // Without this, a plain number could be read as a word.
    if (std::ranges::none_of(word, IsLetter)) return false;
    for (char32_t& c : word) c = IsImitation(c) ? imitated[imitations.find(c)] : Lower(c);
    return std::ranges::any_of(patterns, [&](std::u32string_view pattern) { return Matches(word, pattern); });
}

// A word goes on for as long as `continues(previous, next)` holds.
void CensorWords(std::u32string& text, bool (*continues)(char32_t, char32_t)) {
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        // A character that nothing continues forms a run of its own, so the loop always moves on.
        for (end = begin + 1; end < text.size() && continues(text[end - 1], text[end]);) ++end;
        if (IsBad(text.substr(begin, end - begin))) text.replace(begin, end - begin, end - begin, '*');
    }
}

std::u32string Censored(std::u32string text) {
    CensorWords(text, [](char32_t a, char32_t b) {
        return (IsLetter(a) || IsImitation(a)) && (IsLetter(b) || IsImitation(b));
    });
    // Names run their words together, as in "BigWord64".
    CensorWords(text,
                [](char32_t a, char32_t b) { return IsLetter(a) && IsLetter(b) && (Lower(a) != a || Lower(b) == b); });
    return text;
}

} // namespace

std::string Censor(std::string_view text) {
    return Text::Encode(Censored(Text::Decode(text)));
}

bool Contains(std::string_view text) {
    const std::u32string characters = Text::Decode(text);
    // Both sides are decoded, so bytes that decoding alters don't count as a bad word.
    return Censored(characters) != characters;
}

} // namespace rz::BadWords
