/*
 * Declares the sliding chat panel, whose buttons call ShowHide, Send and EnableCensor, while
 * incoming lines arrive through a remote call.
 */
#pragma once

#include "online/room/SlidingPanel.h"

namespace rz {

class Label;
class RoomView;
class ScrollView;
class TextField;
struct RemoteCall;

// The room's chat. The conversation lives in its label only.
class RoomChatDialog : public SlidingPanel {
public:
    static inline Ref<RoomChatDialog> ins;

    // For the lines that are still to come.
    bool isEnabledCensor = true;

    void ShowHide();
    void Send();
    // Toggles: a second call turns the censor off again.
    void EnableCensor();

    void OnCreate() override;

private:
    // The receiving end of the remote call; Send is the sending one.
    void SendChatMessage(const RemoteCall& call);
    void ShowLine(const std::string& line);
    void ScrollToEnd();

    Ref<RoomView> _view;
    Ref<TextField> chatInput;
    Ref<Label> chatMessages;
    Ref<Label> chatLinesCount;
    // Lit by each new line, even while the panel is shown, and put out by ShowHide.
    Ref<SceneObject> spriteNewMessage;
    Ref<SceneObject> censorSpriteCheckBox;
    Ref<ScrollView> _scroll;
    // Hidden from the first line on.
    Ref<SceneObject> _empty;

    BOOST_DESCRIBE_CLASS(RoomChatDialog, (SlidingPanel), (isEnabledCensor, ShowHide, Send, EnableCensor), (),
                         (chatInput, chatMessages, chatLinesCount, spriteNewMessage, censorSpriteCheckBox, _scroll,
                          _empty))
};

} // namespace rz
