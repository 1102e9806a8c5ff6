/*
 * Handles the selected accessory while the player works on it: which object the gizmo holds,
 * material changes, storing a pose at the end of a drag, and the highlight. OnLateFrame drives the
 * blinking in each frame, and the pose saving while isEditing is set.
 */
#include <algorithm>
#include <cmath>

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/AccessorySettings.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/scene/Time.h"

namespace rz {

void AccessoriesManager::ChangeState(int state) {
    AccessoriesGizmos* gizmo = AccessoriesGizmos::ins.Get();
    if (!gizmo) return;
    gizmo->ChangeType(state);
    if (!selectedAccesoriesTransform || !selectedAccesoriesTransform->firstPart) return;
    // Moving acts on the holder, which carries the place; the other modes act on the part, which
    // carries turn and size.
    gizmo->SetTarget(state == 0 ? selectedAccesoriesTransform->holder : selectedAccesoriesTransform->firstPart);
}

void AccessoriesManager::ChangeMaterial(MaterialType mat) {
    if (!selectedAccesoriesTransform) return;
    selectedAccesoriesTransform->data.matType = mat;
    std::vector<AccessoriesData>& tuned = TunedBuild().acesor;
    // One that is missing comes back whole, not as a bare copy of its id and place.
    if (std::ranges::find(tuned, selectedAccesoriesTransform->data.uID, &AccessoriesData::uID) == tuned.end()) {
        tuned.push_back(selectedAccesoriesTransform->data);
    }
    WriteBack(*selectedAccesoriesTransform);
}

void AccessoriesManager::ChangeMaterial(MaterialType mat, const std::vector<AccessoriesData>& accessories) {
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    std::vector<AccessoriesData>& tuned = TunedBuild().acesor;
    for (const AccessoriesData& accessory : accessories) {
        const auto own = std::ranges::find(tuned, accessory.uID, &AccessoriesData::uID);
        if (own != tuned.end()) {
            own->matType = mat;
        } else {
            tuned.push_back(accessory);
            tuned.back().matType = mat;
        }
        // The car's link gets the material too, or a later write-back of that link would restore
        // the old one in the record.
        if (AccessoriesTransform* link = LinkOf(car, accessory.uID)) link->data.matType = mat;
    }
}

// A finger that lets go ends a drag of the handles: the record takes the pose, and the mirrored copy follows.
void AccessoriesManager::OnLateFrame() {
    Blink();
    if (!isEditing) return;
    if (std::ranges::any_of(Input::Touches(), &Touch::ended)) {
        // Saving comes first: the update then applies the stored pose, with its size held to the
        // limits, to the part and its mirror.
        SaveCurrentPoses();
        UpdateAccessoriesCordinates();
    }
}

// Every highlighted model shares the material, so they all blink together.
void AccessoriesManager::Blink() {
    if (!selectorMaterial) return;
    const double period = highlightAccessorDelay + 2 * highlightAccessorDuration;
    const double phase = std::fmod(Time::UnscaledNow(), period) - highlightAccessorDelay;
    // A triangle wave after a dark pause. With a delay of 0.2 and a duration of 0.5 the period is
    // 1.2: at 0.45 the phase is 0.25 and rise 0.5, at 0.7 it peaks at 1, and it is back near 0 as
    // the period ends.
    const float rise = phase <= 0 ? 0 : static_cast<float>(1 - std::abs(phase / highlightAccessorDuration - 1));
    // Only the colour fades; alpha stays at 1 throughout.
    selectorMaterial->color = (highlightAccessorColor * rise).WithAlpha(1);
}

void AccessoriesManager::Highlight(const AccessoriesTransform& link, bool on) {
    // Either may be null, as for an accessory without a mirror.
    for (const Ref<SceneObject>& part : {link.firstPart, link.mirror}) {
        const Ref<AccessorySettings> settings = part ? part->GetComponent<AccessorySettings>() : nullptr;
        if (!settings) continue;
        if (on) {
            settings->Select(ins->selectorMaterial);
        } else {
            settings->Deselect();
        }
    }
}

} // namespace rz
