/*
 * Builds one rig holding a target and a set of components that follow it, runs a single frame and
 * compares each follower's transform with values worked out by hand. The target is 1.2 below and
 * 1.6 ahead of the rig's origin, so it is exactly 2 away.
 */
#include "support/EngineTest.h"

namespace rz {
namespace {

using FollowersTest = EngineTest;

TEST_F(FollowersTest, EachTiesItsPieceToTheTarget) {
    const SceneObject& rig = Build(R"(<Object name="Rig">
        <Object name="Target" position="0 -1.2 1.6" rotation="0 30 0" scale="2"/>
        <Object name="Piece" position="1 0 0"/>
        <FrameAttacher attachSuspension="#Piece" parrentForAttach="#Target"/>
        <HeightLookAt startedParrent="#Rig" target="#Target"/>
        <LookAtYRotation target="#Target"/>
        <LookRotation target="#Target"/>
        <ScaleSuspension name="Squared" target="#Target" scaleByZ="true" frameCalculation="true" defaultScaleFactorY="0.5"/>
        <ScaleSuspension name="Height" target="#Target" scaleByZ="true" defaultScaleFactorY="0.5"/>
        <ScaleSuspension name="Off" target="#Target"/>
        <LocalPositioning target="#Target" offset="1 0 0"/>
        <RotationBlocker rotation="20 40 60" offset="5 10 15"/>
    </Object>)");
    RunFrames(1);
    const auto piece = [&](const char* path) { return rig.Find(path); };
    int row = 0;
    // Paths without a name attribute use the element's own name. Squared gets 2 x 2 x 0.5 = 2 in z
    // from the distance, Height 1.2 x 0.5 = 0.6 from the vertical offset, and LookAtYRotation the
    // offset divided by 2.
    for (const auto& [actual, wanted] : {std::pair(piece("Target/Piece")->Position(), Vector3(1, 0, 0)),
                                         {piece("Target/Piece")->WorldScale(), Vector3(2)},
                                         {piece("HeightLookAt")->Position(), {0, -1.2f, 1.6f}},
                                         {piece("HeightLookAt")->LocalEuler(), {350, 0, 0}},
                                         {piece("LookAtYRotation")->Forward(), {0, -0.6f, 0.8f}},
                                         {piece("LookRotation")->WorldEuler(), {0, 30, 0}},
                                         {piece("Squared")->LocalScale(), {1, 1, 2}},
                                         {piece("Height")->LocalScale(), {1, 1, 0.6f}},
                                         {piece("Off")->LocalScale(), {1, 1, 1}},
                                         {piece("LocalPositioning")->Position(), {1, -1.2f, 1.6f}},
                                         {piece("RotationBlocker")->LocalEuler(), {20, 10, 15}}}) {
        // Angles are compared as plain numbers, so 350 would not match -10; row counts from 0 and
        // names the failing pair.
        EXPECT_LT(glm::distance(actual, wanted), 1e-3f) << "row " << row;
        ++row;
    }
}

} // namespace
} // namespace rz
