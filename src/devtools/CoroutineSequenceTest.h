#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace rz {

class Mesh;
class MeshRenderer;

// Tries out chained routines on a mesh's colour: Q runs the sequence from its start, W stops it.
class CoroutineSequenceTest : public Component {
public:
    Ref<MeshRenderer> meshfilter;

    void OnStart() override;
    void OnFrame() override;

    void StartSequence();
    void StopSequence();

private:
    Routine Sequence();
    Routine FirstColors();
    Routine SecondColors();
    Routine Cyan();
    Routine Magenta();
    void SetColor(Color color);

    // The renderer's own copy, so that the shared mesh keeps its colours.
    std::shared_ptr<Mesh> mesh;
    Task sequenceCoroutine;

    BOOST_DESCRIBE_CLASS(CoroutineSequenceTest, (Component), (meshfilter, StartSequence, StopSequence), (), ())
};

} // namespace rz
