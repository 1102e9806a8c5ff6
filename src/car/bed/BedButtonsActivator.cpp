/*
 * Decides once, at the start, which bed buttons take touches, by what the player's bed has. The
 * spin button alone changes later, following two events that the bed raises.
 */
#include "car/bed/BedButtonsActivator.h"

#include "car/bed/BedControlManager.h"
#include "car/bed/BedDanceController.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/CanvasGroup.h"

namespace rz {
namespace {

constexpr float dimmedAlpha = 0.2f;

void Offer(CanvasGroup& buttons, bool offered) {
    buttons.alpha = offered ? 1 : dimmedAlpha;
    buttons.takesTouches = offered;
}

} // namespace

RZ_COMPONENT(BedButtonsActivator);

void BedButtonsActivator::OnStart() {
    Offer(*spin, false);
    const Ref<BedDanceController> bed = BedControlManager::PlayersBed();
    // Without a bed the four layer buttons stay as the scene set them.
    if (!bed) return;
    Offer(*frame1, bool(bed->frame1));
    Offer(*frame2, bool(bed->frame2));
    Offer(*frame3, bool(bed->frame3));
    Offer(*frame4, bool(bed->frame4));
    // Without a turntable nothing is subscribed, and spin stays dimmed.
    if (!bed->spiner) return;
    bed->OnCanSpin.Subscribe(this, [this] { Offer(*spin, true); });
    bed->OnCannotSpin.Subscribe(this, [this] { Offer(*spin, false); });
}

} // namespace rz
