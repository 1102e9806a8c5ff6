#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace rz {

class Mesh;

// Gives a car model the meshes of another model, or of the listed pieces, by the names of its parts.
class SuspensionReplacer : public Component {
public:
    Ref<SceneObject> frontRigh, frontLeft, backRight, backLeft;
    std::shared_ptr<Mesh> cooler, cooler_chrome, CurbFeeler, visor_chrome, visor;
    std::shared_ptr<Mesh> MF_Brake, MF_Brake1, MF_DownP, MF_DownPart, MF_Spring, MF_UpP, MF_UpPart, MF_SuspensionUp,
        MF_SuspensionDown;
    std::shared_ptr<Mesh> MR_CenterFrame, MR_CenterFrameLeft, MR_CenterFrameRight, MR_DownLeftFrame,
        MR_downSuspensionLeft, MR_Reductor, MR_RightPart, MR_LeftPart, MR_DownRightFrame, MR_downSuspensionRight,
        MR_upSuspensionLeft, MR_LeftSpring, MR_upSuspensionRight, MR_RightSpring;
    // The car model to change, and the model its meshes come from.
    Ref<SceneObject> replacedCar;
    Ref<SceneObject> carFbx;

    void ReplaceAllModels();
    // Each child and grandchild of the source gives its mesh to the part of the car of the same name.
    void GetAllObjectsInFBX();
    void ReplaceMiniStuff();
    void ForwardSuspensionSearchAndReplace();
    void ReplaceBackSuspension();
    void CleanFBXandModel();

private:
    // A part of the car by name, found depth first. A missing one stops the command.
    SceneObject& Part(std::string_view name) const;

    BOOST_DESCRIBE_CLASS(SuspensionReplacer, (Component),
                         (frontRigh, frontLeft, backRight, backLeft, cooler, cooler_chrome, CurbFeeler, visor_chrome,
                          visor, MF_Brake, MF_Brake1, MF_DownP, MF_DownPart, MF_Spring, MF_UpP, MF_UpPart,
                          MF_SuspensionUp, MF_SuspensionDown, MR_CenterFrame, MR_CenterFrameLeft, MR_CenterFrameRight,
                          MR_DownLeftFrame, MR_downSuspensionLeft, MR_Reductor, MR_RightPart, MR_LeftPart,
                          MR_DownRightFrame, MR_downSuspensionRight, MR_upSuspensionLeft, MR_LeftSpring,
                          MR_upSuspensionRight, MR_RightSpring, replacedCar, carFbx, ReplaceAllModels,
                          GetAllObjectsInFBX, ReplaceMiniStuff, ForwardSuspensionSearchAndReplace,
                          ReplaceBackSuspension, CleanFBXandModel),
                         (), ())
};

} // namespace rz
