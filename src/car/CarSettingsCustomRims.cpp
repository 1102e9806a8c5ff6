#include "car/CarSettings.h"

#include "car/wheels/RimSettings.h"
#include "car/wheels/SpinLocker.h"
#include "car/wheels/WheelAxis.h"
#include "garage/rims/RimsManager.h"
#include "platform/scene/Clone.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

void CarSettings::ChangeAllCustomRims(const RimData& data, CarData& record) {
    for (const RimsPartTransform& part : rimPartsTransforms) {
        for (const Ref<SceneObject>& object : {part.firstPart, part.mirror, part.otherPart}) Destroy(object);
    }
    SetupCopyOnAllRims(data, record);
}

void CarSettings::SetupCopyOnAllRims(const RimData& data, CarData& record) {
    SceneObject& master = Instantiate("Prefabs/BaseRim");
    rimPartsTransforms.clear();
    for (const RimsPartData& part : data.parts) {
        // One that cannot be shown keeps its record, which the checkout still sees.
        rimPartsTransforms.push_back(RimsManager::BuildPart(part, master).value_or(RimsPartTransform{.data = part}));
    }
    CopyRimToWheels(master, record);
}

void CarSettings::CopyRimToWheels(SceneObject& master, CarData& record) {
    for (const RimsPartTransform& part : rimPartsTransforms) {
        if (!part.data.spin || !part.firstPart) continue;
        part.firstPart->AddComponent<SpinLocker>();
        if (!part.data.mirror || !part.mirror) continue;
        // The twin goes with the part's pivot. Under the part itself, an uneven scale would shear it.
        SceneObject& pivot = *part.firstPart->Parent();
        SceneObject& twin = *part.mirror->Parent()->Parent();
        const Vector3 position = pivot.PointToLocal(twin.Position());
        twin.SetParent(pivot, SceneObject::Keep::LocalPose);
        twin.SetLocalPosition(position);
    }
    // Not from the working copy: this may be a bot's car.
    painter.IdentifyCarMaterials(record);
    painter.SetMaterialsToCar();
    painter.LoadCarColors(record);

    for (const auto& axis : wheelsAxis) {
        SceneObject& rim = Clone(master, axis->Object());
        PutRim(*axis, rim);
        for (const auto& locker : rim.GetComponentsInChildren<SpinLocker>()) SetupSpinOnPart(*locker, *axis);
        FitSpinners(*axis);
    }
    Destroy(master);
}

void CarSettings::SetupSpinOnPart(SpinLocker& locker, WheelAxis& axis) {
    SceneObject& rolling = *axis.Object().Parent();
    SceneObject& still = SceneObject::Create("MainStaticTransform", rolling.Parent());
    still.SetLayer(rolling.GetLayer());
    still.SetLocalPosition(rolling.LocalPosition());
    axis.spinersForDestroy.push_back(still);
    locker.Object().Parent()->SetParent(still, SceneObject::Keep::LocalPose);
    locker.transformForCopyRotation = rolling;
    locker.mainCopy = still;
    locker.wheelColl = axis.wheelCollider;
}

// They hang outside the rim, and would otherwise keep their size and face one side of the car.
void CarSettings::FitSpinners(const WheelAxis& axis) {
    for (const Ref<SceneObject>& spinner : axis.spinersForDestroy) {
        spinner->SetLocalScale(axis.Object().LocalScale() * axis.wheel->Object().LocalScale());
    }
}

} // namespace rz
