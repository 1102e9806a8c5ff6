#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Button;
class Label;
class TextField;
struct PhpReply;

// A code that has been sent is paid even if this window closes, or the game is killed, before the answer.
class PromocodesDialog : public BasePopUpDialog {
public:
    void ChehckPromo();
    void PastPromo();
    void ShowStatusMessage(const std::string& message, Color color);

private:
    void Answered(const PhpReply& reply);

    Ref<TextField> InputField;
    Ref<Label> StatusText;
    Ref<Button> CheckPromocodeButton;
    float delay = 5;
    double lastPush = 0;
    std::string changedPromo;
    Color _waitColor;
    Color _laterColor;
    Color _refusedColor;

    BOOST_DESCRIBE_CLASS(PromocodesDialog, (BasePopUpDialog), (ChehckPromo, PastPromo), (),
                         (InputField, StatusText, CheckPromocodeButton, delay, changedPromo, _waitColor, _laterColor,
                          _refusedColor))
};

} // namespace rz
