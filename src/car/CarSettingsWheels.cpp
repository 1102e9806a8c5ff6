/*
 * Fits rims and tires to the wheels, and sets their size, width, tilt and grip. Changes for the
 * whole car walk wheelsAxis, while those for one axle or side go through the controller's wheels
 * in ForEachAxis. Rim and tire are both children of the axis, so a width set on the axis stretches
 * both, whereas a size is set on each of them. A size change reads both pieces, so they must be
 * mounted first, and mounting tires afterwards overwrites the size.
 */
#include "car/CarSettings.h"

#include "app/utilities/Percents.h"
#include "car/CarManager.h"
#include "car/loading/CarResourcesManager.h"
#include "car/wheels/RimSettings.h"
#include "car/wheels/TireSettings.h"
#include "car/wheels/WheelAxis.h"
#include "platform/core/Log.h"
#include "platform/templates/Template.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

void CarSettings::ForEachAxis(WheelPosition axle, const std::function<void(WheelAxis&, VehicleSide)>& visit) const {
    for (const VehicleWheel& wheel : controller->wheels) {
        if (axle != WheelPosition::NONE && wheel.sidePos != axle) continue;
        // The axis is looked for on the first child of the wheel's transform, and a wheel without
        // one there is passed over.
        if (const auto axis = wheel.wheelTransform->Child(0).GetComponent<WheelAxis>()) visit(*axis, wheel.side);
    }
}

void CarSettings::ChangeAllWheelColidersParams() {
    for (const auto& axis : wheelsAxis) {
        axis->wheelCollider->forwardFriction = {2.55f, 0, 2.4f, 1.89f, 0.07f};
        axis->wheelCollider->sidewaysFriction = {0.21f, 0, 0.18f, 0.57f, 2.11f};
    }
}

void CarSettings::PutOnAxis(SceneObject& piece) const {
    piece.SetLocalPosition({});
    piece.SetLocalRotation({});
    // A big car's pieces are larger on all three sides: with the default addition of 0.3 the scale
    // is 1.3.
    piece.SetLocalScale(Vector3(1 + AddedScale()));
    piece.SetLayerRecursively(Object().GetLayer());
}

void CarSettings::PutRim(WheelAxis& axis, SceneObject& rim) const {
    // The old rim has to go first, while the axis still refers to it; ChangeRim then puts the new
    // one in its place.
    if (axis.wheel) Destroy(axis.wheel->Object());
    axis.ChangeRim(rim.GetComponent<RimSettings>());
    PutOnAxis(rim);
}

void CarSettings::ChangeAllRims(int newWheelID) {
    const std::shared_ptr<Template> rim = CarResourcesManager::GetRim(newWheelID);
    // The new rim gets the plain scale of PutOnAxis, not the tire's rimScale, which is applied
    // when tires or a size are set afterwards.
    for (const auto& axis : wheelsAxis) PutRim(*axis, rim->Instantiate(axis->Object()));
}

void CarSettings::ChangeAllTires(int tyreType) {
    const std::shared_ptr<Template> tire = CarResourcesManager::GetTire(tyreType);
    for (const auto& axis : wheelsAxis) {
        if (axis->tire) Destroy(axis->tire->Object());
        axis->tire = tire->Instantiate(axis->Object()).GetComponent<TireSettings>();
        PutOnAxis(axis->tire->Object());
        axis->wheelCollider->radius = axis->tire->wheelColliderRadius + AddedRadius();
        // The tire decides how large the rim inside it must be. A car may get its tires before it
        // has rims, hence the check.
        if (axis->wheel) axis->wheel->Object().SetLocalScale(axis->tire->rimScale + AddedScale());
        FitSpinners(*axis);
    }
}

void CarSettings::ChangeRimsSize(float val, WheelPosition side, float defaultVal) {
    val = RimsSizeOr(val, defaultVal);
    const CarManager& limits = *CarManager::ins;
    // The collider has its own range, so the size's place between the rim limits is carried over
    // to it: a size halfway between them gives a radius halfway between the collider's limits.
    const float percent = Percents::PercentRange(limits.minRimSize, limits.maxRimSize, val);
    const float radius =
        Percents::NumberFromRangeByPercent(limits.wheelColliderSizeMin, limits.wheelColliderSizeMax, percent);
    // Size grows only height and depth, since width belongs to the axis. A size of 0.2 on a big
    // car with 0.3 added gives (0.3, 0.5, 0.5), and so a tire scale of (1.3, 1.5, 1.5).
    const Vector3 added = Vector3(0, val, val) + AddedScale();
    ForEachAxis(side, [&](WheelAxis& axis, VehicleSide) {
        const Vector3 rimScale = axis.tire->rimScale;
        axis.wheelCollider->radius = radius + AddedRadius();
        axis.tire->Object().SetLocalScale(Vector3(1) + added);
        axis.wheel->Object().SetLocalScale(Vector3(1, rimScale.y, rimScale.z) + added);
        FitSpinners(axis);
    });
}

void CarSettings::ChangeRimsWidth(float val, WheelPosition wheelPos) {
    ForEachAxis(wheelPos, [&](WheelAxis& axis, VehicleSide side) {
        Vector3 scale = axis.Object().LocalScale();
        // The left wheels are the right ones mirrored, so their x scale is negative: a width of
        // 0.2 gives 1.2 on the right and -1.2 on the left.
        scale.x = side == VehicleSide::RIGHT ? 1 + val : -(1 + val);
        axis.Object().SetLocalScale(scale);
        FitSpinners(axis);
    });
}

void CarSettings::ChangeCamberAngle(float angle, WheelPosition axle) {
    ForEachAxis(axle, [&](WheelAxis& axis, VehicleSide side) {
        SceneObject& collider = axis.wheelCollider->Object();
        // Only the z angle is replaced. Its sign differs by side, so that the two wheels of an
        // axle lean as mirror images.
        collider.SetLocalEuler({Vector2(collider.LocalEuler()), side == VehicleSide::RIGHT ? angle : -angle});
    });
}

void CarSettings::ApplyMaterialsToWheels(const std::shared_ptr<Material>& rim,
                                         const std::shared_ptr<Material>& rimAlt) {
    for (const auto& axis : wheelsAxis) {
        if (axis) {
            axis->ApplyMaterialsToWheel(rim, rimAlt);
        } else {
            // An empty entry is only logged, so the wheels after it still get their materials.
            Log::Info("wheel null");
        }
    }
}

} // namespace rz
