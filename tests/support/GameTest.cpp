/*
 * Sets up the managers once the base has its engine.
 */
#include "support/GameTest.h"

#include "app/ManagersWithoutScene.h"

namespace rz {

GameTest::GameTest() {
    SetUpManagersWithoutScene();
}

} // namespace rz
