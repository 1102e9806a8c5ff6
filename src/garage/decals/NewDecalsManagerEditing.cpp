/*
 * Carries out the editor's changes to the selected decal. Those of pose, side, bed and mirror go
 * through Edit, which lets a callback change the link's data or its root, rebuilds the decal, and
 * writes the record to the working copy by uID. The rebuild poses the root from the record, so a
 * callback that moves the root must also call ReadPose, or its move is lost. Colour and layer take
 * shorter ways, as neither needs a new projection.
 */
#include "garage/decals/NewDecalsManager.h"

#include <algorithm>

#include "app/utilities/Collections.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/decals/projection/Decal.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"

namespace rz {
namespace {

// The middle of the flanks, in the body's container.
constexpr Vector3 startingPlace{0, -0.5f, 0};

// From the middle of the flanks down onto the floor, the frame and what hangs from it.
constexpr Vector3 facingDown{0, 0, -90};

// Each turns the root's +X, which a decal faces, to that side.
Vector3 FacingOf(DecalSide side) {
    // A turn of 90 about z takes +X up, and one of -90 about y takes it to +Z, the front end of
    // the car.
    switch (side) {
        case DecalSide::LEFT: return {0, 180, 0};
        case DecalSide::RIGHT: return {0, 0.5f, 0};
        case DecalSide::TOP: return {0, 0, 90};
        case DecalSide::FRONT: return {0, -90, 0};
        case DecalSide::BACK: return {0, 90, 0};
        default: return {};
    }
}

// In the car's own space.
Bounds BodyOf(const CarSettings& car) {
    // Each part's box goes through the world into the car's space, so the result does not depend
    // on where the car stands or how it is turned.
    const Matrix4 toCar = glm::inverse(car.Object().WorldMatrix());
    Bounds bounds;
    for (const Ref<MeshRenderer>& part : {car.body, car.bedBody}) {
        if (part) bounds.Add(part->mesh->LocalBounds().Transformed(toCar * part->Object().WorldMatrix()));
    }
    return bounds;
}

} // namespace

DecalTransform* NewDecalsManager::SelectedDecal() const {
    if (!selectedDecal || !_selectedCar) return nullptr;
    std::vector<DecalTransform>& decals = _selectedCar->decalTransforms;
    // Searched for on every call, because the vector may move its elements when decals come or go.
    // A decal whose link is gone counts as not selected.
    const auto found = std::ranges::find(decals, selectedDecal, &DecalTransform::decalChild);
    return found == decals.end() ? nullptr : &*found;
}

void NewDecalsManager::Select(CarSettings& car, const DecalTransform& decal) {
    _selectedCar = car;
    selectedDecal = decal.decalChild;
    // Marks this pose as already recorded, so that FollowGizmo waits until the root moves again.
    _shownPose = selectedDecal->Root().LocalPoseVersion();
}

bool NewDecalsManager::EditCurrentDecal(const std::string& decalUID) {
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    const auto decal = std::ranges::find_if(car.decalTransforms, [&](auto& each) { return each.data.uID == decalUID; });
    if (decal == car.decalTransforms.end()) return false;
    Select(car, *decal);
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->SetSide(decal->data.decalSide);
    DecalPreview(true);
    return true;
}

void NewDecalsManager::WriteBack(const DecalData& decal) {
    for (DecalData& record : TunedBuild().decals) {
        // A decal without a record in the working copy is not added to it.
        if (record.uID == decal.uID) record = decal;
    }
}

void NewDecalsManager::ExitFromEditingDecal() {
    // Written first, since the selection is needed to find the link.
    if (const DecalTransform* decal = SelectedDecal()) WriteBack(decal->data);
    DecalPreview(false);
    selectedDecal = nullptr;
}

void NewDecalsManager::ExitFromMultipleDecalsEditing(const std::vector<DecalTransform>& changedDecals) {
    for (const DecalTransform& decal : changedDecals) WriteBack(decal.data);
}

bool NewDecalsManager::Edit(const std::function<void(DecalData&, SceneObject&)>& change) {
    DecalTransform* decal = SelectedDecal();
    if (!decal) return false;
    change(decal->data, selectedDecal->Root());
    RebuildDecalByData(*_selectedCar, *decal);
    WriteBack(decal->data);
    // The rebuild sets the root's pose again. Selecting anew notes the version after that, so the
    // edit is not taken for a move of the gizmo.
    Select(*_selectedCar, *decal);
    return true;
}

void NewDecalsManager::ReadPose(DecalData& decal, const SceneObject& root) {
    decal.position = root.LocalPosition();
    decal.rotation = root.LocalEuler();
    decal.scale = root.LocalScale();
}

void NewDecalsManager::CloneCurrentDecalGarageTuning() {
    const DecalTransform* source = SelectedDecal();
    if (!source) return;
    WriteBack(source->data);
    DecalData clone{.uID = NewGuid()};
    // Keeps the new uID and takes the rest, so the clone lies exactly on its source.
    clone.Replace(source->data);
    // The record must be in the list before GetDecalLayer looks for it. Being last, it gets the
    // highest layer.
    TunedBuild().decals.push_back(clone);
    InstanceNewDecal(*_selectedCar, clone, GetDecalLayer(TunedCar(), clone), false);
}

void NewDecalsManager::ChangeCurrentDecalColor(Color newColor) {
    DecalTransform* decal = SelectedDecal();
    if (!decal) return;
    ChangeDecalColor(*decal, newColor);
    WriteBack(decal->data);
}

void NewDecalsManager::MoveLayer(int step) {
    const DecalTransform* decal = SelectedDecal();
    if (!decal) return;
    const int layer = GetDecalLayer(TunedCar(), decal->data);
    ListExtensions::Move(TunedBuild().decals, layer, layer + step);
    // Moving one record shifts its neighbour's index too, so every decal is repainted.
    RepaintAllLayers();
}

void NewDecalsManager::RepositionByDefault() {
    Edit([this](DecalData& decal, SceneObject& root) {
        // FacingOf knows only the five plain sides, so G_TOP is placed like TOP. The record keeps
        // its surface.
        PlaceBySide(GetOriginalSide(decal.decalSide), root);
        ReadPose(decal, root);
    });
}

void NewDecalsManager::PlaceBySide(DecalSide side, SceneObject& root) {
    const CarSettings& car = *_selectedCar;
    root.SetLocalEuler(FacingOf(side));
    Vector3 place = car.decalsContent->PointToWorld(startingPlace);
    // The bed's container stands in the middle of the bed.
    if (root.Parent() != car.decalsContent) place = root.Parent()->Position() + car.Object().Up() * 0.1f;

    if (side == DecalSide::FRONT || side == DecalSide::BACK) {
        // Some way inside that end of the car, so that the box reaches out through it.
        const Bounds body = BodyOf(car);
        const float end = side == DecalSide::FRONT ? body.max.z : body.min.z;
        const float height = car.Object().PointToLocal(place).y;
        // With the front end at 2.2 and a multiplier of 0.8, the root goes to z = 1.76, on the
        // car's middle line and at the height found above.
        place = car.Object().PointToWorld({0, height, end * car.decalOffsetMultipler});
    }
    root.SetPosition(place);
}

bool NewDecalsManager::TurnToUnderside() {
    const DecalTransform* decal = SelectedDecal();
    if (!decal || decal->data.bed) return false;
    return Edit([](DecalData& data, SceneObject& root) {
        root.SetLocalEuler(facingDown);
        // From {0.7, 0.1, 1.5} the root goes to {0, -0.5, 1.5}: only the place along the car is
        // kept.
        root.SetLocalPosition({0, startingPlace.y, root.LocalPosition().z});
        ReadPose(data, root);
        // The paint has no floor: the frame and the floor are details.
        DecalPlacement placement = GetPlacementFromDecal(data);
        if (placement == DecalPlacement::BODY) placement = DecalPlacement::DETAILS;
        // A body decal becomes DT_TOP, 3 + 3 * 5 = 18, while one on glass becomes G_TOP.
        data.decalSide = NormalToPlacementSide(DecalSide::TOP, placement);
    });
}

void NewDecalsManager::SelectPlacement(DecalPlacement placement) {
    Edit([&](DecalData& decal, SceneObject&) {
        // The surface is taken off first, since NormalToPlacementSide changes only plain sides:
        // G_LEFT becomes LEFT, and then CH_LEFT for chrome.
        decal.decalSide = NormalToPlacementSide(GetOriginalSide(decal.decalSide), placement);
    });
}

bool NewDecalsManager::EnableDisableGlass() {
    const DecalTransform* decal = SelectedDecal();
    if (!decal) return false;
    // Read once, before either change, so the second test cannot undo the first. Decals on chrome,
    // details or accessories stay there, and the answer is false.
    const DecalPlacement placement = GetPlacementFromDecal(decal->data);
    if (placement == DecalPlacement::GLASSES) SelectPlacement(DecalPlacement::BODY);
    if (placement == DecalPlacement::BODY) SelectPlacement(DecalPlacement::GLASSES);
    return IsDecalOnGlass(decal->data);
}

// On a car without a bed container, the flag changes but the parent stays the same. A mirror copy
// follows in the rebuild.
bool NewDecalsManager::EnableDisableBedDecals() {
    const auto change = [this](DecalData& decal, SceneObject& root) {
        decal.bed = !decal.bed;
        // It stays where it is seen, so its record has to speak of the other container.
        root.SetParent(ContainerOf(*_selectedCar, decal));
        ReadPose(decal, root);
    };
    return Edit(change) && SelectedDecal()->data.bed;
}

bool NewDecalsManager::EnableDisableMirror() {
    // With no selection Edit gives false, and SelectedDecal is then not followed. The rebuild
    // inside Edit makes or removes the copy.
    return Edit([](DecalData& decal, SceneObject&) { decal.mirror = !decal.mirror; }) && SelectedDecal()->data.mirror;
}

} // namespace rz
