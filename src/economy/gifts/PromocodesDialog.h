#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Button;
class Label;
class TextField;
struct PromoCode;

// A code that has been sent is paid even if this window closes before the answer.
class PromocodesDialog : public BasePopUpDialog {
public:
    void ChehckPromo();
    void PastPromo();
    void ShowStatusMessage(const std::string& message, Color color);

private:
    static void PromocodeResult(const PromoCode& promo, Action given, Action failed);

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
