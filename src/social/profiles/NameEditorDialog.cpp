/*
 * Takes a name through three gates: a local rule on each edit, a check by the server on demand,
 * and the final change request. OnChangeText stores the text and locks submitting, CheckName
 * unlocks it when the server reports the name as free, and SubmitName refuses to send while it is
 * locked. Derived dialogs supply the actions, the body key and the texts through Names, and react
 * to success in Changed.
 */
#include "social/profiles/NameEditorDialog.h"

#include <algorithm>

#include "backend/client/PhpRequest.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace rz {
namespace {

constexpr float disabledAlpha = 0.35f;
constexpr size_t shortest = 3;

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// In 16-bit units, as the limit is counted.
size_t Length(std::string_view text) {
    size_t units = 0;
    // Characters above U+FFFF take a surrogate pair in UTF-16, so an emoji such as U+1F600 counts
    // as 2 and an accented letter as 1, however many bytes they have in UTF-8.
    for (const char32_t c : Text::Decode(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

} // namespace

// The first broken rule wins: a name that is too long and also has a space in it gets the message
// about length. Empty text counts as too short.
std::optional<std::string> NameEditorDialog::BrokenRule(std::string_view name, int limit) {
    const size_t length = Length(name);
    if (length > static_cast<size_t>(limit))
        return Translate("Reached symbols limit, need less then {0} symbols", limit);
    if (length < shortest) return Translate("Too short name, need more then 3 symbols");
    // This goes byte by byte. Each byte of a non-ASCII character in UTF-8 lies outside the allowed
    // ranges, so such letters are refused.
    if (!std::ranges::all_of(name, IsNameCharacter))
        return Translate("You can only use Latin characters and numbers, dot and underscore");
    return std::nullopt;
}

void NameEditorDialog::OnOpen(const Params&) {
    EnableSubmit(false);
    // Set without notifying, because OnChangeText would answer the empty text with an error before
    // the player has typed anything.
    _input->SetTextWithoutNotify("");
    messagePanel->SetActive(false);
    checkButton->Object().SetActive(false);
    counterText->SetTranslated("SYMBOLS: {0}/{1}", 0, charactersLimit);
}

void NameEditorDialog::OnChangeText(const std::string& text) {
    previewText->SetText(text);
    _name = text;
    counterText->SetTranslated("SYMBOLS: {0}/{1}", Length(text), charactersLimit);
    // A name that was free a moment ago says nothing of this one.
    EnableSubmit(false);
    const auto broken = BrokenRule(text, charactersLimit);
    checkButton->Object().SetActive(!broken);
    if (broken) {
        ShowMessage(false, *broken);
    } else {
        messagePanel->SetActive(false);
    }
}

void NameEditorDialog::CheckName() {
    const Texts texts = Names();
    // The reply is about this copy. If the player has typed on since, asked differs from _name and
    // the reply changes nothing, so a free "abcd" cannot unlock "abcde".
    const std::string asked = _name;
    const bool sent =
        PhpRequest(texts.checkAction)
            .WithTokenAndNickname()
            .WithEscapedBody({{texts.key, asked}})
            .WhenSuccess([this, asked, texts] {
                if (asked != _name) return;
                ShowMessage(true, Translate(texts.free));
                EnableSubmit(true);
            })
            .WhenError([this, asked, texts](int status) {
                if (asked != _name) return;
                EnableSubmit(false);
                if (status == Protocol::RudeName) return ShowMessage(false, Translate("That name is not allowed"));
                // Only the server's answer says that somebody has it.
                ShowMessage(false,
                            Translate(status == 409 ? texts.taken : "The name could not be checked. Try again."));
            })
            .Execute(this);
    // When the request does not start, the player is told here.
    if (!sent) ShowMessage(false, Translate("The name could not be checked. Try again."));
}

void NameEditorDialog::SubmitName() {
    // The state of the submit group doubles as the record that the current name passed the check,
    // so it is tested here and not just shown.
    if (_submitting || !submitGroup->takesTouches) return;
    const Texts texts = Names();
    _submitting = true;
    const std::string asked = _name;
    PhpRequest(texts.changeAction)
        .WithTokenAndNickname()
        .WithEscapedBody({{texts.key, asked}})
        .WhenSuccess([this, asked] {
            // Released before Changed and Close, and on an error too, so that the name can be sent
            // again.
            _submitting = false;
            Changed(asked);
            Close();
        })
        .WhenError([this] { _submitting = false; })
        .Execute(this);
}

void NameEditorDialog::EnableSubmit(bool enabled) {
    submitGroup->takesTouches = enabled;
    submitGroup->interactable = enabled;
    submitGroup->alpha = enabled ? 1 : disabledAlpha;
}

void NameEditorDialog::ShowMessage(bool success, const std::string& text) {
    messagePanel->SetActive(true);
    successIcon->SetActive(success);
    errorIcon->SetActive(!success);
    messageText->SetText(text);
}

} // namespace rz
