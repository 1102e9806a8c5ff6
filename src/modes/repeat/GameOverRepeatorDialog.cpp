/*
 * Shows the RepeatorResults that GameplayRepeatorDialog hands over when its game ends. The back
 * button and GoToGarage take the same way out, through UIManager.
 */
#include "modes/repeat/GameOverRepeatorDialog.h"

#include "app/UIManager.h"
#include "modes/dance/SelectGameTime.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(GameOverRepeatorDialog);

void GameOverRepeatorDialog::OnOpen(const Params& param) {
    // Opened without results, the dialog shows a game of zeros.
    result = param.Get<RepeatorResults>(0).value_or(RepeatorResults{});
    totalCorrectMovesText->SetText(std::to_string(result.totalCorrectMoves));
    totlPlayTimeText->SetText(SelectGameTime::MinutesAndSeconds(result.totalPlayTime));
    completedWavesText->SetText(std::to_string(result.completedWaves));
}

// Closing every window pays the rewards that are still open.
void GameOverRepeatorDialog::GoToGarage() {
    UIManager::ins->GoToGarage();
}

} // namespace rz
