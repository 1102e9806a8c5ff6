/*
 * Checks that the framing camera keeps a whole car, also at the top of a hop, inside the free part
 * of the dance window. Cars of different shapes are viewed from several points, and the corners of
 * their meshes are projected to the screen and compared with the frame.
 */
#include "garage/camera/CarFraming.h"
#include "platform/display/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/CarTest.h"

namespace rz {
namespace {

class DanceFramingTest : public CarTest {
protected:
    // The free part of the dance's window, in fractions of the screen.
    const Rect frame{{0.1f, 0.15f}, {0.8f, 0.5f}};

    // The corners of the car's meshes, where they stand, and lifted as a hop lifts them.
    static std::vector<Vector3> Corners(SceneObject& car, float lift) {
        std::vector<Vector3> corners;
        for (const Ref<MeshRenderer>& mesh : car.GetComponentsInChildren<MeshRenderer>()) {
            if (!mesh->HasSomethingToDraw()) continue;
            const Bounds box = mesh->WorldBounds();
            // The three bits of i choose max or min on x, y and z: i = 5 gives max x, min y, max
            // z.
            for (int i = 0; i < 8; ++i) {
                corners.push_back(Vector3(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                          i & 4 ? box.max.z : box.min.z) +
                                  Axis::Up * lift);
            }
        }
        return corners;
    }
};

TEST_F(DanceFramingTest, EveryCarAndItsHopStandInTheFrameFromEveryPointAndAtOnceAfterACut) {
    // On a 1280 by 720 canvas the offset is 0.1 and 0.15 of the size, which matches the frame
    // above. Change both together.
    Build(R"(<Canvas><CarFrame anchor="topLeft" offset="128 108" width="80%" height="50%"/></Canvas>)");
    SceneObject& eye = Build(R"(<Camera fieldOfView="45" minAspect="1.7" component="CarFraming" fromHere="true"/>)");
    const Ref<Camera> camera = eye.GetComponent<Camera>();
    // A low point close by, a high one, and one from behind at an angle.
    const std::vector<std::pair<Vector3, Vector3>> points{
        {{0.6f, 0.45f, 5.8f}, {-4, 186, 0}}, {{-5, 4, 2.2f}, {32, 114, 0}}, {{3.6f, 0.8f, -5}, {0, 324, 0}}};
    for (const std::string& model : {"CherryPie", "Stiltwalker", "Mesquite"}) {
        SceneObject& car = ShowStock(model).Object();
        RunSeconds(1);
        for (const auto& [position, angles] : points) {
            eye.SetPosition(position);
            eye.SetWorldEuler(angles);
            // A single frame, because after a cut the framing may not ease in.
            RunFrames(1);
            // Only the corners are lifted, not the car, so the camera has to leave room for a hop
            // before it happens.
            for (const float lift : {0.0f, 0.9f}) {
                for (const Vector3& corner : Corners(car, lift)) {
                    const Vector2 at = Vector2(camera->WorldToScreen(corner)) / Screen::Size();
                    // With the tolerance, x may run from 0.09 to 0.91 and y from 0.14 to 0.66.
                    EXPECT_TRUE(at.x > frame.position.x - 0.01f && at.x < frame.position.x + frame.size.x + 0.01f &&
                                at.y > frame.position.y - 0.01f && at.y < frame.position.y + frame.size.y + 0.01f)
                        << model << " from " << position.x << " lifted " << lift << ": " << at.x << " " << at.y;
                }
            }
        }
    }
}

} // namespace
} // namespace rz
