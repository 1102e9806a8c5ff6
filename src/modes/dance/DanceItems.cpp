/*
 * Runs the targets and buttons of the two dances. Spwan starts a target's animation; a tap or the
 * dialog can cut it short, and if nothing does, its end reports a miss. Both kinds use isBusy to
 * mark a target still in play or animating, and give their tweens one id per object, so each new
 * phase first stops the one before.
 */
#include "modes/dance/DanceItems.h"

#include <algorithm>
#include <cmath>

#include "modes/dance/GameplayDanceDialog.h"
#include "modes/input/PadButton.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Widget.h"

namespace rz {
namespace {

// The animations of one target are named after its object, so that stopping them stops exactly those.
std::string IdOf(const Component& item) {
    return fmt::format("DanceItem{}", static_cast<const void*>(&item.Object()));
}

// Where a skipped marker drops to, below its lane.
constexpr float skippedY = 84;

} // namespace

RZ_COMPONENT(ClassicDanceItem);
RZ_COMPONENT(ShowDanceItem);
RZ_COMPONENT(ClassicDanceMoveButton);

void PulseButton(Owner owner, Ref<SceneObject> button, float scale, float seconds) {
    const std::string id = fmt::format("Pulse{}", static_cast<const void*>(button.Get()));
    // A second press during a pulse would otherwise start from a half-grown size and swing back to
    // that instead of 1.
    KillTweens(id);
    button->SetLocalScale(Vector3(1));
    TweenScale(owner, button, Vector3(scale), seconds).Loops(2, LoopType::BackAndForth).Id(id);
}

void ClassicDanceItem::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    Object().SetLocalScale(Vector3(0));
}

float ClassicDanceItem::RestingX() const {
    return GetComponent<Widget>()->LocalRect().Center().x;
}

// Joins the dialog's list of markers in play and slides from one end of the lane to the other.
// Height and alpha are set again because a skipped marker ends lowered and invisible.
void ClassicDanceItem::Spwan() {
    KillTweens(IdOf(*this));
    danceDialog->SpawnedButtonsArray.push_back(this);
    const float rest = RestingX();
    // Local position is an offset from where layout put the marker: with the lane starting at 500
    // and a rest at 120, the offset is 380.
    Object().SetLocalPosition({danceDialog->LaneStart() - rest, 0, 0});
    isBusy = true;
    canvasGroup->alpha = 1;
    Object().SetLocalScale(Vector3(1));
    TweenLocalAxis(this, Object(), 0, danceDialog->LaneEnd() - rest, durationStart).Id(IdOf(*this)).OnComplete([this] {
        // Miss clears isBusy before the marker has shrunk away, so it may be spawned again
        // meanwhile; Spwan stops the shrinking first.
        Miss();
        TweenScale(this, Object(), Vector3(0), 0.5f).Id(IdOf(*this));
    });
}

float ClassicDanceItem::CalculateDistanceToCenter() const {
    // At least 1, so a lane without length does not divide by zero.
    const float lane = std::max(std::abs(danceDialog->LaneEnd() - danceDialog->LaneStart()), 1.0f);
    const float along = (RestingX() + Object().LocalPosition().x - danceDialog->LaneJudge()) / lane;
    // Squaring makes early and late count alike and forgives small errors: a tenth of the lane off
    // gives 0.01.
    return along * along;
}

int ClassicDanceItem::GetPersentage() const {
    // With maxDist 0.085, a distance of 0.01 is 11.76 percent, cut to 11, which leaves 89. Two
    // tenths of the lane off gives 0.04 and leaves 53.
    return 100 - static_cast<int>(CalculateDistanceToCenter() / maxDist * 100);
}

void ClassicDanceItem::Miss() {
    std::erase(danceDialog->SpawnedButtonsArray, Ref<ClassicDanceItem>(this));
    danceDialog->Miss();
    isBusy = false;
}

// Does not take the marker off the dialog's list; Tap does that before calling it. Stopping the
// slide also drops the miss waiting at its end.
void ClassicDanceItem::PushAnimation() {
    KillTweens(IdOf(*this));
    canvasGroup->takesTouches = false;
    TweenScale(this, Object(), Vector3(1.2f), 0.1f).Id(IdOf(*this)).OnComplete([this] {
        TweenScale(this, Object(), Vector3(0), 0.2f).Id(IdOf(*this)).OnComplete([this] { isBusy = false; });
    });
}

// isBusy stays true until the drop is over, so the marker counts as in use for those 0.7 seconds.
void ClassicDanceItem::MissSkipAnimation() {
    KillTweens(IdOf(*this));
    TweenLocalAxis(this, Object(), 1, skippedY, 0.7f).Id(IdOf(*this)).OnComplete([this] {
        canvasGroup->alpha = 0;
        isBusy = false;
    });
}

// A tap on the marker itself, as on a show target.
void ClassicDanceItem::Tap() {
    if (!isBusy || !canvasGroup->takesTouches) return;
    std::erase(danceDialog->SpawnedButtonsArray, Ref<ClassicDanceItem>(this));
    danceDialog->Hit(static_cast<int>(Object().LocalScale().x * 100 / itemMaxScale), Object());
    PushAnimation();
}

void ShowDanceItem::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    Object().SetLocalScale(Vector3(0));
}

// Grows to full size, then shrinks to nothing; the miss comes only when both have run out. Touches
// are switched on again because a hit switched them off.
void ShowDanceItem::Spwan() {
    KillTweens(IdOf(*this));
    isBusy = true;
    canvasGroup->takesTouches = true;
    canvasGroup->alpha = 1;
    Object().SetLocalScale(Vector3(0));
    TweenScale(this, Object(), Vector3(itemMaxScale), durationStart).Id(IdOf(*this)).OnComplete([this] {
        TweenScale(this, Object(), Vector3(0), durationEnd).Id(IdOf(*this)).OnComplete([this] { Miss(); });
    });
}

void ShowDanceItem::Miss() {
    danceDialog->Miss();
    isBusy = false;
}

void ShowDanceItem::Tap() {
    // After a hit isBusy stays true while the target fades, so the touch flag is what stops a
    // second tap from scoring.
    if (!isBusy || !canvasGroup->takesTouches) return;
    // The score is the current size as a percentage of the largest, truncated: at scale 0.75 of 1
    // it is 75, whether growing or shrinking.
    danceDialog->Hit(static_cast<int>(Object().LocalScale().x * 100 / itemMaxScale), Object());
    PushAnimation();
}

void ShowDanceItem::PushAnimation() {
    KillTweens(IdOf(*this));
    canvasGroup->takesTouches = false;
    // Fade and growth share one id and one duration, so they end together and a new spawn stops
    // both.
    TweenValue(this, 1.0f, 0.0f, durationPush, [this](float alpha) { canvasGroup->alpha = alpha; }).Id(IdOf(*this));
    TweenScale(this, Object(), Vector3(2 * itemMaxScale), durationPush).Id(IdOf(*this)).OnComplete([this] {
        isBusy = false;
    });
}

void ClassicDanceMoveButton::OnCreate() {
    Object().GetOrAddComponent<PadButton>().SetActions(PadButton::ActionsOf(move));
}

void ClassicDanceMoveButton::Tap() {
    PushAnimation();
    // Finds the dialog among its parents, so the button has to sit below it.
    Object().GetComponentInParent<GameplayDanceDialog>()->PlayerPushButton(move);
}

void ClassicDanceMoveButton::PushAnimation() {
    PulseButton(this, Object(), 1.1f, 0.5f);
}

} // namespace rz
