#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "garage/details/WheelCatalogue.h"
#include "platform/translation/Translation.h"
#include "support/GameTest.h"

namespace rz {
namespace {

// The calls whose text argument is shown to the player after translation.
const std::regex shownBy(
    R"(\b(SetTranslated|Translate|ShowMessage|ShowSuccesMessage|ShowErrorMessage)"
    R"(|ShowErrorMessageWithTime|ShowErrorMessageAndGoToGarage|QueueMessage)"
    R"(|OpenWith<(MessageDialog|AreYouSureDialog|AreYouSureDialogTriple|SuccesOrErrorDialog)>)\()");

std::string Unescape(std::string_view literal) {
    std::string text;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const char next = literal[++i];
        text += next == 'n' ? '\n' : next;
    }
    return text;
}

// The literals of the statement from `begin` to its semicolon; literals that only whitespace separates are one.
std::vector<std::string> LiteralsOfStatement(const std::string& code, size_t begin) {
    std::vector<std::string> literals;
    bool joining = false;
    for (size_t i = begin; i < code.size() && code[i] != ';' && code[i] != '{'; ++i) {
        if (code[i] == '\'') {
            i += code[i + 1] == '\\' ? 3 : 2;
        } else if (code[i] == '"') {
            // A subscript names a field of a reply, not a text.
            const size_t before = code.find_last_not_of(" \n", i - 1);
            const bool subscript = before != std::string::npos && code[before] == '[';
            const size_t start = ++i;
            while (code[i] != '"') i += code[i] == '\\' ? 2 : 1;
            std::string text = Unescape(std::string_view(code).substr(start, i - start));
            if (subscript) continue;
            if (joining) {
                literals.back() += text;
            } else {
                literals.push_back(std::move(text));
            }
            joining = true;
        } else if (!std::isspace(static_cast<unsigned char>(code[i]))) {
            joining = false;
        }
    }
    return literals;
}

// A text with two letters in a row is words; "{0}%" and "×2" are not. A pattern for fmt makes the text to look up,
// and is not one itself.
bool IsWords(const std::string& text) {
    return std::regex_search(text, std::regex("[A-Za-z]{2}")) && text.find("{}") == std::string::npos;
}

TEST_F(GameTest, EveryTextThatTheCodeShowsIsInEveryLanguage) {
    size_t checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        const std::string path = entry.path().generic_string();
        // The engine's own texts come from the game, and the server and the tools show the player nothing.
        if (!entry.is_regular_file() || !(path.ends_with(".cpp") || path.ends_with(".h")) ||
            path.starts_with("src/platform/") || path.starts_with("src/server/") || path.starts_with("src/devtools/") ||
            path.starts_with("src/programs/"))
            continue;
        std::ifstream file(entry.path());
        std::stringstream read;
        read << file.rdbuf();
        // Examples in comments are not shown.
        const std::string code = std::regex_replace(read.str(), std::regex(R"(^\s*//.*$)", std::regex::multiline), "");
        for (auto call = std::sregex_iterator(code.begin(), code.end(), shownBy); call != std::sregex_iterator();
             ++call) {
            for (const std::string& text : LiteralsOfStatement(code, call->position() + call->length())) {
                if (!IsWords(text)) continue;
                ++checked;
                for (const std::string_view language : Translation::Codes) {
                    EXPECT_TRUE(Translation::Has(text, language)) << path << ": \"" << text << "\" has no " << language;
                }
            }
        }
    }
    // The scan itself would be broken if it found next to nothing.
    EXPECT_GT(checked, 200);
}

TEST_F(GameTest, TheNamesOfTheStockRimsAndTiresAreInEveryLanguage) {
    std::vector<RimsInfo> parts = WheelCatalogue::Rims();
    std::ranges::copy(WheelCatalogue::Tires(), std::back_inserter(parts));
    ASSERT_FALSE(parts.empty());
    for (const RimsInfo& part : parts) {
        for (const std::string_view language : Translation::Codes) {
            EXPECT_TRUE(Translation::Has(part.name, language)) << "\"" << part.name << "\" has no " << language;
        }
    }
}

} // namespace
} // namespace rz
