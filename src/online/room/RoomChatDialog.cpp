/*
 * Sends the typed text to the room by remote call and appends what arrives to one label. Send and
 * SendChatMessage are the two ends of that call, and ShowLine does the appending, trimming and
 * counting.
 */
#include "online/room/RoomChatDialog.h"

#include <algorithm>

#include "platform/core/BadWords.h"
#include "platform/core/Text.h"
#include "platform/rooms/RoomView.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/text/RichText.h"

namespace rz {
namespace {

constexpr float slideSeconds = 0.4f;
constexpr size_t longestMessage = 200;
// The whole conversation is laid out again for each new line.
constexpr int mostLines = 100;

// On one line, so that nobody can forge another player's.
std::string OneLine(std::string_view text) {
    // Cut after decoding, so the 200 are whole characters and none is split.
    std::u32string characters = Text::Decode(text).substr(0, longestMessage);
    std::ranges::replace_if(characters, [](char32_t character) { return character < U' '; }, U' ');
    return Text::Encode(characters);
}

} // namespace

RZ_COMPONENT(RoomChatDialog);

void RoomChatDialog::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    chatInput->submitted.Subscribe(this, [this](const std::string&) { Send(); });
    _view = GetComponent<RoomView>();
    _view->On("SendChatMessage", this, [this](const RemoteCall& call) { SendChatMessage(call); });
}

void RoomChatDialog::ShowHide() {
    spriteNewMessage->SetActive(false);
    Slide(slideSeconds, "ShowChatAnim", "HideChatAnim");
    ScrollToEnd();
}

void RoomChatDialog::Send() {
    if (chatInput->Text().empty()) return;
    // Send adds nothing to the conversation itself; lines are shown only by the handler of the
    // call.
    _view->CallAll("SendChatMessage", {chatInput->Text()});
    chatInput->SetText("");
}

void RoomChatDialog::EnableCensor() {
    isEnabledCensor = !isEnabledCensor;
    censorSpriteCheckBox->SetActive(isEnabledCensor);
}

void RoomChatDialog::SendChatMessage(const RemoteCall& call) {
    const auto message = ValueAt<std::string>(call.arguments, 0);
    if (!message) return;
    // The sender's name gets the same treatment as the message, as both come from outside.
    // Escaping is the last step, so the colour tags added below are the only markup in the line.
    const auto shown = [this](std::string_view words) {
        return RichText::Escape(isEnabledCensor ? BadWords::Censor(OneLine(words)) : OneLine(words));
    };
    ShowLine(fmt::format("<color=#8BC541FF>{} : </color>{}", shown(call.sender.name), shown(*message)));
}

void RoomChatDialog::ShowLine(const std::string& line) {
    std::string conversation = chatMessages->Text() + '\n' + line;
    // Each line brings its own leading break, so the breaks count the lines in a label that began
    // empty. At 101 the search from index 1 skips the first break and finds the second, and the
    // oldest line goes.
    if (std::ranges::count(conversation, '\n') > mostLines) conversation.erase(0, conversation.find('\n', 1));
    chatLinesCount->SetText(std::to_string(std::ranges::count(conversation, '\n')));
    chatMessages->SetText(std::move(conversation));
    spriteNewMessage->SetActive(true);
    _empty->SetActive(false);
    ScrollToEnd();
}

void RoomChatDialog::ScrollToEnd() {
    // Scrolling waits for the end of the frame, since the text has only just been changed. Whether
    // the panel is shown is asked after the wait.
    StartRoutine(this, [this]() -> Routine {
        co_await EndOfFrame();
        if (isShowed) _scroll->SetPosition(1);
    });
}

} // namespace rz
