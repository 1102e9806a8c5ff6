#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;
class TextField;

// Names the accessories of the open group editor, and keeps them on this device as a group.
class SaveAcsGroupDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

    void OnChangeValue(const std::string& value);
    void SaveAcc();

    int limitSymbols = 30;

private:
    std::string nameValue;
    int symbolsCount = 0;
    Ref<TextField> inputField;
    Ref<Label> symbolsCountText;

    BOOST_DESCRIBE_CLASS(SaveAcsGroupDialog, (BasePopUpDialog), (OnChangeValue, SaveAcc, limitSymbols), (),
                         (inputField, symbolsCountText))
};

// Counts what a name of a design takes: characters, not bytes.
int CharacterCount(std::string_view text);

// The messages of a name that is too short or too long, or none for a good one.
std::optional<std::string> ProblemWithDesignName(int count, int limit);

} // namespace rz
