/*
 * Reads the lines of a translation file into a dictionary.
 */
#include "app/language/LocalizatonModel.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz {

LocalizatonModel::LocalizatonModel(std::span<const std::string> fileLines, Languages languageName)
    : language(languageName) {
    for (const std::string& line : fileLines) {
        const auto pieces = Text::Split(line, '_');
        // A line without "_" has no text and is skipped.
        if (pieces.size() < 2) continue;
        // emplace never overwrites, so a false `second` means that the key was already there.
        if (!dictionary.emplace(pieces[0], pieces[1]).second) throw Error("The key {} occurs twice", pieces[0]);
    }
}

} // namespace rz
