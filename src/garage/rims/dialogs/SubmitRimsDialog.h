#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;

// Names the chosen rim and publishes it for every player.
class SubmitRimsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

    void OnChangeValue(const std::string& value);
    void PublishRims();

    int limitSymbols = 30;

private:
    std::string _name;
    int _length = 0;
    Ref<Label> symbolsCountText;

    BOOST_DESCRIBE_CLASS(SubmitRimsDialog, (BasePopUpDialog), (OnChangeValue, PublishRims, limitSymbols), (),
                         (symbolsCountText))
};

} // namespace rz
