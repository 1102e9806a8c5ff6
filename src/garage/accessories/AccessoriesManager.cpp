/*
 * Turns accessory records into objects on a car and keeps three views of an edit in step: the
 * selected link, the car's own link and the record in the working copy. Building runs through Make
 * and Place, with BuildMirror for mirrored parts, and Build then files the link with its car.
 * Edits change the selection first and go through WriteBack, which finds the other two by uID. A
 * record that cannot be shown gets no link.
 */
#include "garage/accessories/AccessoriesManager.h"

#include <algorithm>

#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "app/utilities/TransformEx.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/records/PartScale.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"

namespace rz {
namespace {

constexpr float largestPlace = 1e3f;

// Shared designs come from other players: a pose that would break the car's matrices is not shown. A size is held to
// what is drawn instead.
bool HasUsablePose(const AccessoriesData& data) {
    // The bound is strict and holds per axis: a place of (999, 0, 0) passes, (1000, 0, 0) does
    // not.
    const auto finite = [](Vector3 v, float most) {
        return IsFinite(v) && glm::all(glm::lessThan(glm::abs(v), Vector3(most)));
    };
    return finite(data.position, largestPlace) && finite(data.rotation, 1e6f) && IsFinite(data.scale);
}

std::vector<AccessoriesData>& Tuned() {
    return TunedBuild().acesor;
}

Ref<SceneObject> MirrorBoxOf(const AccessoriesTransform& link) {
    // The mirrored part sits in a holder and that holder in the box, so the box is two levels up.
    if (!link.mirror || !link.mirror->Parent()) return nullptr;
    return link.mirror->Parent()->Parent();
}

void Gizmo(Ref<SceneObject> target) {
    if (AccessoriesGizmos::ins) AccessoriesGizmos::ins->SetTarget(target);
}

} // namespace

RZ_COMPONENT(AccessoriesManager);

void AccessoriesManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    // Blink keeps writing a colour into this material, so the manager works on a copy of its own.
    if (selectorMaterial) selectorMaterial = selectorMaterial->Copy();
}

std::string AccessoriesManager::GetCategoryByID(int id) {
    // Each bound is exclusive: 99 is Geometry, 100 is Lines, and 700 or more has no category.
    if (id < 100) return "Geometry";
    if (id < 200) return "Lines";
    if (id < 300) return "Parts";
    if (id < 400) return "Symbols";
    if (id < 500) return "Parts2";
    if (id < 600) return "Rims Parts";
    if (id < 700) return "Parts3";
    return "";
}

std::string AccessoriesManager::AddressOf(int id) {
    return fmt::format("Accessories/{}/ac_{}", GetCategoryByID(id), id);
}

std::shared_ptr<Template> AccessoriesManager::ModelOf(int id) {
    const std::string address = AddressOf(id);
    // Without a category the address has an empty folder, as in "Accessories//ac_700", so such an
    // id is turned down before it is looked up.
    if (GetCategoryByID(id).empty() || !Template::Exists(address)) return nullptr;
    return Template::Load(address);
}

bool AccessoriesManager::CheckRoomForAccessory(int adding) const {
    // Filling up exactly is allowed: if the limit were 50, 48 records would take 2 more but not 3.
    if (std::ssize(Tuned()) + adding <= accessoriesLimit) return true;
    Dialogs().OpenWith<MessageDialog>(
        Translate("You can't add more then {0} details. Reached limit!", accessoriesLimit));
    return false;
}

SceneObject& AccessoriesManager::ContainerOf(const CarSettings& car, bool bed) {
    // A bed accessory on a car without a bed container falls back to the body's, which must exist.
    return bed && car.attachedAccessoriesContent ? *car.attachedAccessoriesContent : *car.accessoriesContent;
}

AccessoriesTransform* AccessoriesManager::LinkOf(CarSettings& car, const std::string& uID) {
    const auto link = std::ranges::find(car.accessoriesTransforms, uID, [](const auto& l) { return l.data.uID; });
    // Points into the car's own list, so it must not be kept across a change to that list.
    return link == car.accessoriesTransforms.end() ? nullptr : &*link;
}

// The holder carries the place, and the part in it the turn and the size.
std::optional<AccessoriesTransform> AccessoriesManager::Make(SceneObject& container, AccessoriesData data,
                                                             std::string_view holderName) {
    const std::shared_ptr<Template> model = ModelOf(data.id);
    if (!model || !HasUsablePose(data)) {
        Log::Warning("Accessory {} ({}) cannot be shown", data.uID, data.id);
        return {};
    }
    // The link carries the held size, while a record stored earlier keeps its own until the next
    // write-back.
    data.scale = HeldPartScale(data.scale);
    SceneObject& holder = SceneObject::Create(std::string(holderName), container);
    SceneObject& part = model->Instantiate(holder);
    part.SetLayerRecursively(container.GetLayer());
    AccessoriesTransform link{std::move(data), &part};
    // Place and BuildMirror both go through the holder, so it is set before either runs.
    link.holder = &holder;
    Place(link);
    if (link.data.mirror) BuildMirror(link);
    return link;
}

AccessoriesTransform* AccessoriesManager::Build(CarSettings& car, SceneObject& container, AccessoriesData data) {
    std::optional<AccessoriesTransform> link = Make(container, std::move(data), "AccesoriesParrent");
    return link ? &car.accessoriesTransforms.emplace_back(std::move(*link)) : nullptr;
}

void AccessoriesManager::InstanceNewAccessories(CarSettings& car, AccessoriesData data, bool firstSpawn) {
    // One whose model is missing has no link, so its editor comes back here with a record that is already there.
    if (firstSpawn && std::ranges::find(Tuned(), data.uID, &AccessoriesData::uID) == Tuned().end()) {
        Tuned().push_back(data);
    }
    // Read ahead of the call, because the order in which arguments are evaluated is unspecified
    // and one of them moves the record.
    const bool bed = data.bed;
    AccessoriesTransform* link = Build(car, ContainerOf(car, bed), std::move(data));
    if (link) {
        // The selection refers to the same scene objects as the car's link but has its own copy of
        // the data.
        selectedAccesoriesTransform = *link;
    } else {
        selectedAccesoriesTransform.reset();
    }
    Gizmo(link ? link->holder : nullptr);
}

void AccessoriesManager::Place(const AccessoriesTransform& link) {
    // A pose that is not usable leaves the objects where they are.
    if (!link.firstPart || !HasUsablePose(link.data)) return;
    link.holder->SetLocalPosition(link.data.position);
    link.firstPart->SetLocalEuler(link.data.rotation);
    link.firstPart->SetLocalScale(HeldPartScale(link.data.scale));
    if (!link.mirror) return;
    // The mirrored side takes the same numbers, since the box does the flipping: a local x of 2
    // inside it shows at -2 in the container.
    link.mirror->Parent()->SetLocalPosition(link.data.position);
    link.mirror->SetLocalEuler(link.data.rotation);
    link.mirror->SetLocalScale(HeldPartScale(link.data.scale));
}

void AccessoriesManager::UpdateAccessoriesCordinates() {
    if (selectedAccesoriesTransform) Place(*selectedAccesoriesTransform);
}

// Through the container's plane x = 0.
void AccessoriesManager::BuildMirror(AccessoriesTransform& link) {
    // Any earlier box goes first, or two mirrored copies would show at once.
    if (Ref<SceneObject> box = MirrorBoxOf(link)) Destroy(box);
    // The box becomes a sibling of the holder, so the holder must already be in its final
    // container.
    SceneObject& box = SceneObject::Create("MirrorBox", link.holder->Parent());
    box.SetLocalScale({-1, 1, 1});
    SceneObject& holder = SceneObject::Create("AccessoriesMirror", box);
    link.mirror = &Clone(*link.firstPart, holder);
    // The clone's holder carries the place, and Place does not set the part's own position, so it
    // is zeroed here.
    link.mirror->SetLocalPosition({});
    Place(link);
}

void AccessoriesManager::SpawnMirror() {
    if (!selectedAccesoriesTransform || !selectedAccesoriesTransform->firstPart) return;
    BuildMirror(*selectedAccesoriesTransform);
    // The new mirror object has to reach the car's link, which otherwise still refers to the one
    // just destroyed.
    WriteBack(*selectedAccesoriesTransform);
}

void AccessoriesManager::RespawnMirror() {
    if (selectedAccesoriesTransform && selectedAccesoriesTransform->data.mirror) SpawnMirror();
}

void AccessoriesManager::RemoveMirror() {
    if (!selectedAccesoriesTransform) return;
    // The box is found through the mirror, so it is destroyed before that reference is cleared.
    // The record's mirror flag is not touched here.
    Destroy(MirrorBoxOf(*selectedAccesoriesTransform));
    selectedAccesoriesTransform->mirror = nullptr;
    WriteBack(*selectedAccesoriesTransform);
}

bool AccessoriesManager::EnableDisableMirror() {
    if (!selectedAccesoriesTransform) return false;
    // The flag flips before the objects change, because the methods called below write back the
    // whole link, flag included.
    const bool mirror = selectedAccesoriesTransform->data.mirror = !selectedAccesoriesTransform->data.mirror;
    if (mirror) {
        SpawnMirror();
        // The mirrored clone is new, so the car's materials are applied again.
        CarManager::ins->lastSpawnedCar->painter.SetMaterialsToCar();
    } else {
        RemoveMirror();
    }
    return mirror;
}

bool AccessoriesManager::EnableDisableBed() {
    if (!selectedAccesoriesTransform) return false;
    AccessoriesTransform& link = *selectedAccesoriesTransform;
    const CarSettings& car = *CarManager::ins->lastSpawnedCar;
    link.data.bed = !link.data.bed;
    if (link.firstPart) {
        SceneObject& container = ContainerOf(car, link.data.bed);
        link.holder->SetParent(container);
        // The old box still hangs in the container that the holder has just left, so it is removed
        // rather than moved.
        if (const Ref<SceneObject> box = MirrorBoxOf(link)) {
            Destroy(box);
            link.mirror = nullptr;
        }
        // Stored places are local to the container, so they are read again under the new one.
        // BuildMirror places both sides from these numbers and therefore comes after.
        SaveCurrentPoses();
        if (link.data.mirror) BuildMirror(link);
        CarManager::ins->lastSpawnedCar->painter.SetMaterialsToCar();
    }
    // This second write-back hands on the rebuilt mirror. For an accessory with no model it is the
    // only one, and just the flag changes.
    WriteBack(link);
    return link.data.bed;
}

void AccessoriesManager::ClearAccessories(CarSettings& car) {
    // Mirror boxes are children of these same containers, so they are cleared along with the
    // holders.
    car.accessoriesTransforms.clear();
    TransformEx::Clear(car.accessoriesContent);
    TransformEx::Clear(car.attachedAccessoriesContent);
}

void AccessoriesManager::SpawnAllAccessoriesToCar(CarSettings& car, const CarData& carData) {
    // Every edit is written back as it is made, and the working copy may now be another car's: drop the selection.
    if (CarManager::ins && CarManager::ins->lastSpawnedCar.Get() == &car) {
        selectedAccesoriesTransform.reset();
        Gizmo(nullptr);
    }
    ClearAccessories(car);
    // Build is used directly, so neither the working copy nor the selection changes. Bed parts
    // land on the body when the car has no bed.
    for (const AccessoriesData& data : carData.Tuning().acesor) Build(car, ContainerOf(car, data.bed), data);
}

void AccessoriesManager::CloneAccessories(CarSettings& car, const CarData& cloneCarData) {
    // The selection is written back and the gizmo released before the objects they refer to are
    // destroyed.
    ExitFromEditing();
    ClearAccessories(car);
    // The working copy is emptied before the source is read, so cloneCarData must not be that same
    // build.
    Tuned().clear();
    for (const AccessoriesData& data : cloneCarData.Tuning().acesor) {
        // Unlike a plain spawn, cloning drops bed parts on a car without a bed, from the record as
        // well.
        if (data.bed && !car.attachedAccessoriesContent) continue;
        Tuned().push_back(data);
        Build(car, ContainerOf(car, data.bed), data);
    }
}

// The copy lies on its source, with a group of its own.
void AccessoriesManager::CloneCurrent() {
    if (!selectedAccesoriesTransform) return;
    SaveCurrentPoses();
    AccessoriesData copy{.uID = NewGuid()};
    // Replace keeps the new uID and the copy's group of 0, and takes the pose, model and material
    // from the source.
    copy.Replace(selectedAccesoriesTransform->data);
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    // The record joins the working copy, and the selection and gizmo pass to the copy.
    InstanceNewAccessories(car, std::move(copy), true);
    car.painter.SetMaterialsToCar();
}

bool AccessoriesManager::EditCurrentAccessories(const std::string& uID) {
    AccessoriesTransform* link = LinkOf(*CarManager::ins->lastSpawnedCar, uID);
    // A failed lookup leaves the previous selection in place.
    if (!link) return false;
    selectedAccesoriesTransform = *link;
    return true;
}

void AccessoriesManager::RemoveAccessoriesByID(std::string uID) {
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    std::erase_if(car.accessoriesTransforms, [&](const AccessoriesTransform& link) {
        if (link.data.uID != uID) return false;
        Destroy(link.holder);
        // The box is a sibling of the holder, so destroying the holder would not take it along.
        Destroy(MirrorBoxOf(link));
        return true;
    });
    // This runs whether or not a link was found, so a record whose model is missing can be removed
    // too.
    std::erase_if(Tuned(), [&](const AccessoriesData& data) { return data.uID == uID; });
    if (selectedAccesoriesTransform && selectedAccesoriesTransform->data.uID == uID) {
        selectedAccesoriesTransform.reset();
        Gizmo(nullptr);
    }
}

void AccessoriesManager::SaveCurrentPoses() {
    if (!selectedAccesoriesTransform || !selectedAccesoriesTransform->firstPart) return;
    AccessoriesTransform& link = *selectedAccesoriesTransform;
    // Place comes from the holder, turn and size from the part, matching how Place applies them.
    link.data.position = link.holder->LocalPosition();
    link.data.rotation = link.firstPart->LocalEuler();
    link.data.scale = HeldPartScale(link.firstPart->LocalScale());
    WriteBack(link);
}

void AccessoriesManager::ExitFromEditing() {
    // Stores the selection's data as it stands, without reading the pose from the objects;
    // SaveCurrentPoses does that.
    if (selectedAccesoriesTransform && selectedAccesoriesTransform->firstPart) WriteBack(*selectedAccesoriesTransform);
    selectedAccesoriesTransform.reset();
    Gizmo(nullptr);
}

void AccessoriesManager::WriteBack(const AccessoriesTransform& link) const {
    if (!CarManager::ins || !CarManager::ins->lastSpawnedCar) return;
    // The whole link is replaced, object references included, so a caller must pass a current one.
    // An unknown uID changes nothing and adds nothing.
    if (AccessoriesTransform* own = LinkOf(*CarManager::ins->lastSpawnedCar, link.data.uID)) *own = link;
    for (AccessoriesData& data : Tuned()) {
        if (data.uID == link.data.uID) data = link.data;
    }
}

} // namespace rz
