/*
 * Moves the player's car first and only then resumes the game, through the pause dialog that must
 * be above the button.
 */
#include "modes/scene/TeleportButton.h"

#include "modes/pause/GameplayPauseDialog.h"
#include "modes/scene/GameSceneController.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(TeleportButton);

void TeleportButton::Teleport() {
    GameSceneController::ins->TeleportTo(placeIndex);
    Object().GetComponentInParent<GameplayPauseDialog>()->Resume();
}

} // namespace rz
