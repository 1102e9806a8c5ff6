/*
 * Declares the dialog whose five public Play methods are bound to its buttons by the names in the
 * description at the end. Online hopping alone runs in stages, from PlayOnlineHopping through
 * FindingUsers to StartOnlineHopping.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Button;
class Toggle;

// The way from the garage into every mode.
class SelectEventDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    void PlayDance();
    void PlayHopping();
    void PlayOnlineHopping();
    void PlayFreeRideSingleplayer();
    void PlayFreeRideMultiplayer();

private:
    void FindingUsers();
    // Runs as the callback of the search, when GameEventsManager already holds the opponent.
    void StartOnlineHopping();

    Ref<Button> danceButton;
    Ref<Button> hoppingButton;
    Ref<Button> onlineHoppingButton;
    Ref<Button> freerideSinglePlayerButton;
    Ref<Button> freerideMultiplayerButton;
    // Read when the search starts, so a later change affects only the next one.
    Ref<Toggle> theSameCar;

    BOOST_DESCRIBE_CLASS(SelectEventDialog, (BasePopUpDialog),
                         (PlayDance, PlayHopping, PlayOnlineHopping, PlayFreeRideSingleplayer, PlayFreeRideMultiplayer),
                         (),
                         (danceButton, hoppingButton, onlineHoppingButton, freerideSinglePlayerButton,
                          freerideMultiplayerButton, theSameCar))
};

} // namespace rz
