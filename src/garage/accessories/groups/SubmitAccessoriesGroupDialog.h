/*
 * Declares the dialog that gives the current group its public name, with the same length rules as
 * saving one.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;
class TextField;

// Names the chosen group and publishes it for every player.
class SubmitAccessoriesGroupDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

    void OnChangeValue(const std::string& value);
    void Publish();

    int limitSymbols = 30;

private:
    std::string _name;
    // Length of _name in characters, not bytes; OnChangeValue sets both, and Publish checks only
    // this number.
    int _length = 0;
    Ref<TextField> inputField;
    Ref<Label> symbolsCountText;

    BOOST_DESCRIBE_CLASS(SubmitAccessoriesGroupDialog, (BasePopUpDialog), (OnChangeValue, Publish, limitSymbols), (),
                         (inputField, symbolsCountText))
};

} // namespace rz
