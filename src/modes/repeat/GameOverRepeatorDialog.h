#pragma once

#include "app/dialogs/BaseDialog.h"
#include "modes/repeat/RepeatorResults.h"

namespace rz {

class Label;

// How far a repeat game went; its one way out is to the garage.
class GameOverRepeatorDialog : public BaseDialog {
public:
    void OnOpen(const Params& param) override;
    void BackButtonActions() override { GoToGarage(); }
    void GoToGarage();

private:
    Ref<Label> totlPlayTimeText;
    Ref<Label> totalCorrectMovesText;
    Ref<Label> completedWavesText;
    RepeatorResults result;

    BOOST_DESCRIBE_CLASS(GameOverRepeatorDialog, (BaseDialog), (GoToGarage), (),
                         (totlPlayTimeText, totalCorrectMovesText, completedWavesText, result))
};

} // namespace rz
