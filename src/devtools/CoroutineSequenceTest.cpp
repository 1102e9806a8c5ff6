/*
 * Plays four colour routines one after another on a mesh, setting a colour and then waiting for
 * the end of the frame. OnStart must come first, since SetColor writes to the copy made there. The
 * key handlers and the sequence's own end share one task handle.
 */
#include "devtools/CoroutineSequenceTest.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

constexpr int steps = 20;

} // namespace

RZ_COMPONENT(CoroutineSequenceTest);

void CoroutineSequenceTest::OnStart() {
    mesh = std::make_shared<Mesh>(meshfilter->mesh->Data());
    meshfilter->mesh = mesh;
}

void CoroutineSequenceTest::OnFrame() {
    if (Input::KeyReleased("Q")) StartSequence();
    if (Input::KeyReleased("W")) StopSequence();
}

void CoroutineSequenceTest::StartSequence() {
    // Ends a run that is still going, or two sequences would set the colour of the same mesh.
    StopSequence();
    sequenceCoroutine = StartRoutine(this, Sequence());
}

void CoroutineSequenceTest::StopSequence() {
    sequenceCoroutine.Stop();
    sequenceCoroutine = {};
}

Routine CoroutineSequenceTest::Sequence() {
    co_await FirstColors();
    co_await SecondColors();
    co_await Cyan();
    co_await Magenta();
    Log::Info("stop sequence");
    StopSequence();
}

Routine CoroutineSequenceTest::FirstColors() {
    for (int i = 0; i < steps; ++i) {
        Log::Info("- set color :  red or blue - {}", i);
        SetColor(i % 2 == 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        co_await EndOfFrame();
    }
    // A second wait after the loop's last: step 19, which is blue, is held for one frame more than
    // the others.
    co_await EndOfFrame();
}

Routine CoroutineSequenceTest::SecondColors() {
    for (int i = 0; i < steps; ++i) {
        Log::Info("set color :  yellow or white - {}", i);
        SetColor(i % 2 == 0 ? Color{1, 0.92f, 0.016f, 1} : Colors::White);
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
}

Routine CoroutineSequenceTest::Cyan() {
    Log::Info("-cyan");
    SetColor({0, 1, 1, 1});
    co_await EndOfFrame();
}

Routine CoroutineSequenceTest::Magenta() {
    Log::Info("magenta");
    SetColor({1, 0, 1, 1});
    co_await EndOfFrame();
}

void CoroutineSequenceTest::SetColor(Color color) {
    mesh->SetColor(color);
}

} // namespace rz
