/*
 * Applies the sky set on this component and resumes the game.
 */
#include "modes/pause/GameplayPauseDialog.h"
#include "modes/world/SkyChanger.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

// On a button of the pause window.
class ChangeSkyButton : public Component {
public:
    void ChangeSky() {
        if (SkyChanger::ins) SkyChanger::ins->ChangeSky(skyType);
        // The component must sit below a GameplayPauseDialog. The game resumes even when there is
        // no SkyChanger.
        Object().GetComponentInParent<GameplayPauseDialog>()->Resume();
    }

private:
    SkyType skyType = SkyType::BLUE_SKY;

    BOOST_DESCRIBE_CLASS(ChangeSkyButton, (Component), (ChangeSky), (), (skyType))
};

RZ_COMPONENT(ChangeSkyButton);

} // namespace rz
