/*
 * Sets the speed of game time and mirrors it in a label and a slider. The scale itself lives in
 * Time, and OnFrame polls it there, so a change from elsewhere shows up as well.
 */
#include "modes/photo/TimeScaler.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace rz {
namespace {

// The floor of SetTimeScale lies well under the limit of IsFrozen, so a frozen game counts as
// frozen though its scale is not zero. The label then rounds 0.001 to 0%.
constexpr float frozenScale = 0.00001f;
constexpr float slowestMotion = 0.01f;

} // namespace

RZ_COMPONENT(TimeScaler);

// The pause changes the scale too, so the panel shows whatever it is.
void TimeScaler::OnFrame() {
    // The exchange stores the new scale and compares the old one; the initial -1 matches no scale
    // set here, so the first frame fills the label.
    if (std::exchange(_shownScale, Time::Scale()) == Time::Scale()) return;
    textTimeScale->SetText(fmt::format("{}%", std::lround(Time::Scale() * 100)));
    slider->SetValueWithoutNotify(Time::Scale());
}

void TimeScaler::SetTimeScale(float scale) {
    Time::SetScale(std::max(scale, frozenScale));
}

bool TimeScaler::IsFrozen() {
    return Time::Scale() < slowestMotion;
}

void TimeScaler::StopCadr() {
    if (IsFrozen()) return SetTimeScale(lastTime);
    // Kept for the next call: stopped at 0.5, the game goes on at 0.5.
    lastTime = Time::Scale();
    SetTimeScale(frozenScale);
    Time::HoldInterface();
}

} // namespace rz
