/*
 * Checks that the clap camera stays where it is without dance points and otherwise cuts from one
 * to the next, starting at the second.
 */
#include "modes/cameras/ClapCamera.h"
#include "support/EngineTest.h"

namespace rz {

using ClapCameraTest = EngineTest;

TEST_F(ClapCameraTest, ItCutsRoundThePointsFromTheSecondAndStaysPutWithoutAny) {
    SceneObject& camera = Build(R"(<ClapCamera interval="1" position="9 0 0"/>)");
    camera.GetComponent<ClapCamera>()->Play();
    RunSeconds(1.5);
    EXPECT_EQ(camera.Position().x, 9);

    Build(R"(<LocationParams danceCameraPatch="#">
               <Object position="1 0 0"/><Object position="2 0 0"/><Object position="3 0 0"/>
             </LocationParams>)");
    camera.GetComponent<ClapCamera>()->Play();
    // Steps of 1.1 s against an interval of 1 s put one cut in each.
    for (const float point : {2.0f, 3.0f, 1.0f, 2.0f}) {
        EXPECT_EQ(camera.Position().x, point);
        RunSeconds(1.1);
    }
}

} // namespace rz
