/*
 * Turns commands for a layer into a move of its frame and a torque on the car. They come from the
 * on-screen buttons, from the pad on each frame and from the demonstration on each physics step,
 * and all pass through PushedButton or PushButtonUp. Both find the frame with FrameSelector, which
 * also announces whether the turntable may spin.
 */
#include "car/bed/BedDanceController.h"

#include "car/bed/BedFrame.h"
#include "car/bed/BedSpinner.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/core/Random.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

struct PadLayer {
    BedControls layer;
    const char* up;
    const char* down;
};

// The fourth layer is on neither the pad nor the demonstration.
constexpr PadLayer lowerLayers[] = {{BedControls::LAYER_1, "Frame1Up", "Frame1Down"},
                                    {BedControls::LAYER_2, "Frame2Up", "Frame2Down"},
                                    {BedControls::LAYER_3, "Frame3Up", "Frame3Down"}};

} // namespace

RZ_COMPONENT(BedDanceController);

void BedDanceController::OnCreate() {
    if (!carRigidbody) carRigidbody = Object().GetComponentInParent<RigidBody>();
}

Ref<BedFrame> BedDanceController::FrameSelector(BedControls layer) {
    switch (layer) {
        case BedControls::LAYER_1:
            // Looking up the first layer has this side effect, so a held button raises an event on
            // every frame. It is raised before the move is made, so a change caused by that move
            // is announced only with the next command or the release.
            if (frame1) (frame1->canSpin ? OnCanSpin : OnCannotSpin).Raise();
            return frame1;
        case BedControls::LAYER_2: return frame2;
        case BedControls::LAYER_3: return frame3;
        case BedControls::LAYER_4: return frame4;
        default: return {};
    }
}

void BedDanceController::PushedButton(BedControls layer, BedMoves move) {
    const Ref<BedFrame> frame = FrameSelector(layer);
    if (!frame) return;
    frame->MakeMove(move);
    AddCarShake(layer);
}

void BedDanceController::PushButtonUp(BedControls control, BedMoves move) {
    if (const Ref<BedFrame> frame = FrameSelector(control)) frame->Softening();
    // SPIN has no frame, so PushedButton ignores it and the turntable acts here, on the release.
    if (control != BedControls::SPIN || !spiner) return;
    if (move == BedMoves::MOVE_LEFT) spiner->SpinLeft();
    if (move == BedMoves::MOVE_RIGHT) spiner->SpinRight();
}

void BedDanceController::AddCarShake(BedControls layer) {
    if (layer == BedControls::LAYER_4 || !carRigidbody) return;
    // The first layer tips the car about its side axis, always the same way, and the next two rock
    // it about the forward axis by a random share. With torquePower 5, torqueSide zero and a draw
    // of 0.4, the torque is 2.
    const Vector3 rock = layer == BedControls::LAYER_1 ? -Axis::Right : Axis::Forward * Random::Range(-1.0f, 1.0f);
    carRigidbody->AddTorque(torquePower * (torqueSide + rock), forceMode);
}

void BedDanceController::DemonstrationMode() {
    // The layers are driven up for three seconds, from 0.5 to 3.5. The methods are named by
    // strings, which must change along with them.
    Invoke("StartDemonstration", 0.5f);
    Invoke("StopDemonstration", 3.5f);
}

void BedDanceController::StartDemonstration() {
    isDemonstration = showAllUp = true;
}

void BedDanceController::StopDemonstration() {
    // isDemonstration stays set, because the physics steps still have to drive the layers down.
    showAllUp = false;
}

void BedDanceController::OnPhysicsStep() {
    if (!isDemonstration) return;
    for (const PadLayer& each : lowerLayers)
        PushedButton(each.layer, showAllUp ? BedMoves::MOVE_UP : BedMoves::MOVE_DOWN);
}

void BedDanceController::OnFrame() {
    const Ref<AlternativeInputManager> hub = AlternativeInputManager::ins;
    if (!hub) return;
    for (const auto& [layer, up, down] : lowerLayers) {
        if (hub->GetButton(up)) PushedButton(layer, BedMoves::MOVE_UP);
        if (hub->GetButton(down)) PushedButton(layer, BedMoves::MOVE_DOWN);
    }
    // The pad has no button to dim, so the first frame's permission is checked here.
    if (!frame1 || !frame1->canSpin) return;
    // The turn belongs to the release command, so the pad sends that one, on each frame that the
    // button reads as pressed.
    if (hub->GetButton("SpinLeft")) PushButtonUp(BedControls::SPIN, BedMoves::MOVE_LEFT);
    if (hub->GetButton("SpinRight")) PushButtonUp(BedControls::SPIN, BedMoves::MOVE_RIGHT);
}

} // namespace rz
