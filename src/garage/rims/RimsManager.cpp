/*
 * Keeps the rim under edit in three forms that must agree: the record `currentRimData`, the links
 * in `rimPartsTransformsList` from parts to their scene objects, and `selectedPart`, a copy of one
 * link. Opening a rim hides the car and builds a base rim, a tyre and the parts. When a touch
 * ends, the selected part's pose is read back from the scene, and WriteBack carries it into the
 * other two forms. ExitFromEditing stores the rim among the saved ones, and ApplyRimsToCarTuning
 * puts it on the car.
 */
#include "garage/rims/RimsManager.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "backend/client/PhpRequest.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/records/PartScale.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/accessories/AccessoriesManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/json/JsonMapping.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"
#include "social/designs/PublishedPages.h"
#include "social/designs/SharedRim.h"

namespace rz {
namespace {

constexpr Vector3 editorRimPlace{0, 1.4f, 0};
constexpr float editorRimScale = 3;

// Not a number and infinity fail everywhere. The limits themselves are excluded: a position of
// 99.9 on an axis passes and 100 does not. The scale need only be finite, as HeldPartScale is
// applied to it later.
bool HasUsablePose(const RimsPartData& data) {
    const auto within = [](Vector3 v, float most) {
        return IsFinite(v) && glm::all(glm::lessThan(glm::abs(v), Vector3(most)));
    };
    return within(data.position, 100) && within(data.rotation, 1e6f) && IsFinite(data.scale);
}

// Climbs from the mirrored part over its pivot to the MirrorBox, whose removal takes the whole
// mirror along. Null if the part has no mirror.
Ref<SceneObject> MirrorBoxOf(const RimsPartTransform& part) {
    if (!part.mirror || !part.mirror->Parent()) return nullptr;
    return part.mirror->Parent()->Parent();
}

AccessoriesGizmos* Gizmo() {
    return AccessoriesGizmos::ins.Get();
}

} // namespace

RZ_COMPONENT(RimsManager);

void RimsManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

std::vector<RimData> RimsManager::AllRims() {
    return Settings().AllRims.Get();
}

void RimsManager::SetAllRims(const std::vector<RimData>& rims) {
    Settings().AllRims.Set(rims);
}

std::string RimsManager::NewRimID() {
    return "rim" + NewGuid();
}

// Gives nothing for a missing model or an unusable pose, so that one bad part is left out and the
// rest of the rim still appears.
std::optional<RimsPartTransform> RimsManager::BuildPart(const RimsPartData& data, SceneObject& rim) {
    const std::shared_ptr<Template> model = AccessoriesManager::ModelOf(data.id);
    if (!model || !HasUsablePose(data)) {
        Log::Warning("Rim part {} ({}) cannot be shown", data.uID, data.id);
        return {};
    }
    // The pivot carries the position, and the part inside it the rotation and scale. Place,
    // SaveCurrentPoses and ChangeState all rely on this split.
    SceneObject& pivot = SceneObject::Create("AccesoriesParrent", rim);
    SceneObject& part = model->Instantiate(pivot);
    part.SetLayerRecursively(rim.GetLayer());
    RimsPartTransform link{.data = data, .firstPart = &part};
    link.data.scale = HeldPartScale(data.scale);
    Place(link);
    if (data.mirror) BuildMirror(link);
    return link;
}

std::optional<RimsPartTransform> RimsManager::InstanceNewPart(const RimsPartData& data, SceneObject& rim,
                                                              bool isEditingMode) {
    std::optional<RimsPartTransform> link = BuildPart(data, rim);
    if (!link) return {};
    // Each new part becomes the selected one, so after BuildAllParts the selection is the last
    // part that could be built.
    selectedPart = link;
    if (isEditingMode) ChangeState(currentStateOfEditor);
    return link;
}

void RimsManager::Place(const RimsPartTransform& part) {
    if (!part.firstPart || !HasUsablePose(part.data)) return;
    part.firstPart->Parent()->SetLocalPosition(part.data.position);
    part.firstPart->SetLocalEuler(part.data.rotation);
    part.firstPart->SetLocalScale(HeldPartScale(part.data.scale));
    if (!part.mirror) return;
    part.mirror->Parent()->SetLocalPosition(part.data.position);
    part.mirror->SetLocalEuler(part.data.rotation);
    part.mirror->SetLocalScale(HeldPartScale(part.data.scale));
}

// Across the rim's own y.
void RimsManager::BuildMirror(RimsPartTransform& part) {
    // An earlier mirror goes first, or a second call would leave two.
    Destroy(MirrorBoxOf(part));
    SceneObject& box = SceneObject::Create("MirrorBox", part.firstPart->Parent()->Parent());
    // The box does the mirroring, so Place can give both parts the same local values. A part at
    // (0.2, 0.3, 0) has its mirror at (0.2, 0.3, 0) in the box, which is (0.2, -0.3, 0) in the
    // rim.
    box.SetLocalScale({1, -1, 1});
    SceneObject& pivot = SceneObject::Create("AccessoriesMirror", box);
    part.mirror = &Clone(*part.firstPart, pivot);
    part.mirror->SetLocalPosition({});
    Place(part);
}

void RimsManager::UpdateCordinates() {
    if (selectedPart) Place(*selectedPart);
}

// `selectedPart` is a copy, so a change to it reaches the record and the links only through here.
// The uID decides the match.
void RimsManager::WriteBack(const RimsPartTransform& part) {
    for (RimsPartData& data : currentRimData.parts) {
        if (data.uID == part.data.uID) data = part.data;
    }
    for (RimsPartTransform& link : rimPartsTransformsList) {
        if (link.data.uID == part.data.uID) link = part;
    }
}

void RimsManager::InstantiateRim() {
    ClearEditor();
    currentRim = Instantiate("Prefabs/BaseRim");
    currentRim->SetLocalPosition(editorRimPlace);
    currentRim->SetLocalScale(Vector3(editorRimScale));
    currentTire = Instantiate("Tires/Tire_0");
    currentTire->SetLocalPosition(editorRimPlace);
    currentTire->SetLocalScale(Vector3(editorRimScale));
}

// The parts hang below the rim and go with it, so only their links need clearing. `currentRimData`
// stays, because LoadRimForEdit builds from it right after.
void RimsManager::ClearEditor() {
    Destroy(std::exchange(currentRim, nullptr));
    Destroy(std::exchange(currentTire, nullptr));
    rimPartsTransformsList.clear();
    selectedPart.reset();
}

void RimsManager::HideCar() {
    ClearEditor();
    if (CarManager::ins->lastSpawnedCar) CarManager::ins->lastSpawnedCar->Object().SetActive(false);
}

void RimsManager::ShowCar() {
    ClearEditor();
    if (CarManager::ins->lastSpawnedCar) CarManager::ins->lastSpawnedCar->Object().SetActive(true);
}

// A part that cannot be built gets no link but stays in the record, so the two lists may differ in
// length and must be matched by uID, not by index.
void RimsManager::BuildAllParts() {
    for (const RimsPartData& part : currentRimData.parts) {
        if (auto link = InstanceNewPart(part, *currentRim, true)) rimPartsTransformsList.push_back(*link);
    }
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentRim(rimPartsTransformsList);
}

// Saved at once, even if no part is ever added.
void RimsManager::CreateNewDefaultRim() {
    HideCar();
    currentRimData = {.uID = NewRimID()};
    InstantiateRim();
    std::vector<RimData> rims = AllRims();
    rims.push_back(currentRimData);
    SetAllRims(rims);
}

// The caller has to set `currentRimData` first.
void RimsManager::LoadRimForEdit() {
    HideCar();
    InstantiateRim();
    BuildAllParts();
}

void RimsManager::CloneRimFromCar(const CarData& data) {
    if (!data.tuning || data.tuning->customRims.parts.empty()) return;
    HideCar();
    // The copy gets an ID of its own, so editing it leaves the car's rim alone.
    currentRimData = {.uID = NewRimID(), .parts = data.tuning->customRims.parts};
    // Done before the rim is saved and built, so that both start from the same values.
    HoldToLimits(currentRimData);
    InstantiateRim();
    std::vector<RimData> rims = AllRims();
    rims.push_back(currentRimData);
    SetAllRims(rims);
    BuildAllParts();
}

// Tells the player that the rim is full; AddPart and CloneCurrent keep the same limit without a
// message.
bool RimsManager::CheckRoomForPart() const {
    if (std::ssize(currentRimData.parts) < partsLimit) return true;
    Dialogs().OpenWith<MessageDialog>(Translate("You can't add more then {0} details. Reached limit!", partsLimit));
    return false;
}

void RimsManager::AddPart(int id) {
    if (!currentRim || std::ssize(currentRimData.parts) >= partsLimit) return;
    const RimsPartData part{.id = id, .uID = NewGuid()};
    if (auto link = InstanceNewPart(part, *currentRim, true)) rimPartsTransformsList.push_back(*link);
    currentRimData.parts.push_back(part);
}

std::optional<RimsPartData> RimsManager::CloneCurrent() {
    if (!selectedPart || !currentRim || std::ssize(currentRimData.parts) >= partsLimit) return {};
    // The gizmo may have moved the part since its pose was last read, and the copy is to start
    // from where it now stands.
    SaveCurrentPoses();
    RimsPartData copy{.uID = NewGuid()};
    // Replace leaves the copy its new uID and its own `spin`, so the copy of a spinner starts with
    // spinning off.
    copy.Replace(selectedPart->data);
    if (auto link = InstanceNewPart(copy, *currentRim, true)) rimPartsTransformsList.push_back(*link);
    currentRimData.parts.push_back(copy);
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentRim(rimPartsTransformsList);
    return copy;
}

// Taken by value, as the caller's string may belong to a part that is erased here.
void RimsManager::RemovePartByID(std::string uid) {
    std::erase_if(rimPartsTransformsList, [&](const RimsPartTransform& link) {
        if (link.data.uID != uid) return false;
        // Destroying the pivot takes the part along. The mirror box hangs beside the pivot, not
        // below it, and needs its own call.
        if (link.firstPart) Destroy(link.firstPart->Parent());
        Destroy(MirrorBoxOf(link));
        return true;
    });
    std::erase_if(currentRimData.parts, [&](const RimsPartData& part) { return part.uID == uid; });
    if (selectedPart && selectedPart->data.uID == uid) {
        selectedPart.reset();
        if (Gizmo()) Gizmo()->RemoveTarget();
    }
}

void RimsManager::SelectRimPart(const std::string& uid) {
    const auto link = std::ranges::find(rimPartsTransformsList, uid, [](const auto& l) { return l.data.uID; });
    if (link == rimPartsTransformsList.end()) return;
    selectedPart = *link;
    // The state stays the same; the call moves the gizmo to the newly selected part.
    ChangeState(currentStateOfEditor);
}

void RimsManager::ChangeState(int state) {
    // Kept even without a gizmo or a selection, since parts selected later take up this state.
    currentStateOfEditor = state;
    if (!Gizmo()) return;
    Gizmo()->ChangeType(state);
    Log::Info("State CHANGED : {}", state);
    if (!selectedPart || !selectedPart->firstPart) return;
    // State 0 changes the position, so the gizmo takes hold of the pivot. In other states it holds
    // the part, where rotation and scale are kept.
    Gizmo()->SetTarget(state == 0 ? selectedPart->firstPart->Parent() : selectedPart->firstPart);
}

void RimsManager::ChangeMaterial(MaterialType mat) {
    if (!selectedPart) return;
    selectedPart->data.matType = mat;
    WriteBack(*selectedPart);
}

bool RimsManager::EnableDisableMirror() {
    if (!selectedPart || !selectedPart->firstPart) return false;
    selectedPart->data.mirror = !selectedPart->data.mirror;
    if (selectedPart->data.mirror) {
        BuildMirror(*selectedPart);
    } else {
        Destroy(MirrorBoxOf(*selectedPart));
        selectedPart->mirror = nullptr;
    }
    // Has to come before the repaint, which works from the list and must find the new mirror
    // there.
    WriteBack(*selectedPart);
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentRim(rimPartsTransformsList);
    return selectedPart->data.mirror;
}

bool RimsManager::EnableDisableSpin() {
    if (!selectedPart) return false;
    selectedPart->data.spin = !selectedPart->data.spin;
    WriteBack(*selectedPart);
    return selectedPart->data.spin;
}

void RimsManager::SaveCurrentPoses() {
    if (!selectedPart || !selectedPart->firstPart) return;
    selectedPart->data.position = selectedPart->firstPart->Parent()->LocalPosition();
    selectedPart->data.rotation = selectedPart->firstPart->LocalEuler();
    selectedPart->data.scale = HeldPartScale(selectedPart->firstPart->LocalScale());
    WriteBack(*selectedPart);
}

void RimsManager::OnLateFrame() {
    if (!isEditing || !std::ranges::any_of(Input::Touches(), &Touch::ended)) return;
    // Reading the pose first and placing it again brings the mirror to the part's new pose and an
    // outsized part back to the permitted scale.
    SaveCurrentPoses();
    UpdateCordinates();
}

void RimsManager::ExitFromEditing() {
    isEditing = false;
    if (Gizmo()) Gizmo()->editing = false;
    // A rim without parts is not saved, so its stored version remains as it was.
    if (!currentRimData.parts.empty()) SaveRims(currentRimData);
    selectedPart.reset();
    if (Gizmo()) Gizmo()->RemoveTarget();
}

void RimsManager::SaveRims(RimData data) {
    std::vector<RimData> rims = AllRims();
    const auto own = std::ranges::find(rims, data.uID, &RimData::uID);
    if (own != rims.end()) {
        // A known rim keeps its ID and place in the list, and only its parts are replaced.
        own->parts = std::move(data.parts);
    } else {
        // `currentRimData` takes the new ID too, so that the next save finds this rim instead of
        // adding another.
        currentRimData.uID = data.uID = NewRimID();
        rims.push_back(std::move(data));
    }
    SetAllRims(rims);
}

void RimsManager::RemoveCurrentRims() {
    std::vector<RimData> rims = AllRims();
    std::erase_if(rims, [&](const RimData& rim) { return rim.uID == currentRimData.uID; });
    SetAllRims(rims);
    // With no parts left, ApplyRimsToCarTuning goes back to the rims named by the build's
    // `rimsID`.
    currentRimData = {};
}

void RimsManager::ApplyRimsToCarTuning() {
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    CarData& tuned = TunedCar();
    if (currentRimData.parts.empty()) {
        car.rimPartsTransforms.clear();
        car.ChangeAllRims(tuned.Tuning().rimsID);
    } else {
        car.ChangeAllCustomRims(currentRimData, tuned);
    }
    // Tyres, sizes and widths follow the change of rims, so that they are set on the rims now on
    // the car.
    const CarTuningData& build = tuned.Tuning();
    car.ChangeAllTires(build.TyreType);
    car.ChangeRimsSize(build.rimsSize, WheelPosition::FRONT, 0.2f);
    // The back falls back on the front size, and that on 0.2. With 0.25 in front and nothing set
    // behind, the back gets 0.25; with neither set, both get 0.2.
    car.ChangeRimsSize(build.rimsSizeB, WheelPosition::BACK, CarSettings::RimsSizeOr(build.rimsSize, 0.2f));
    car.ChangeRimsWidth(build.rimsWidthFront, WheelPosition::FRONT);
    car.ChangeRimsWidth(build.rimsWidthBack, WheelPosition::BACK);
}

void RimsManager::SpawnDefaultRim() {
    // An empty record counts as no custom rim. The tyre also returns to the owned build's, undoing
    // one tried on with the rim.
    TunedBuild().customRims = {};
    TunedBuild().TyreType = OwnedBuild().TyreType;
    CarManager::ins->ApplyTuningDataToCurrentCar();
}

void RimsManager::LoadComunityRims(Owner owner, std::function<void(std::vector<SharedRim>)> callback, int indexFrom,
                                   SearchSorting sorting, const std::string& rimName, Action failed) {
    // The sorting is sent by its enumerator's name, or as "NONE" for a value that has no name.
    LoadPublishedPage<SharedRim>(owner, "GetRims",
                                 {{"indexFrom", indexFrom},
                                  {"RimsSorting", std::string(boost::describe::enum_to_string(sorting, "NONE"))},
                                  {"RimName", rimName}},
                                 std::move(callback), std::move(failed));
}

void RimsManager::PublishRim(const SharedRim& sharedRim) {
    PhpRequest<Json>("PublishRims")
        .WithTokenAndNickname()
        .AddBytesData(ToJson(sharedRim).Write())
        .WhenSuccess([] { UIManager::ins->ShowSuccesMessage("Your rim is published!"); })
        .WhenError([] { UIManager::ins->ShowErrorMessage("The rim could not be published"); })
        .Execute(this);
}

} // namespace rz
