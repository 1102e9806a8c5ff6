/*
 * Works with sets of accessories: saving them in the settings, exchanging them with other players
 * through the backend, previewing one, adding one to the working copy, and moving several parts
 * together. currentAccessoriesGroup is the set that removal and installation act on. Group moving
 * is a pair of calls: CreateGroupMover hangs the parts on temporary objects, and
 * ExitFromGroupMoving returns them to their containers and stores the new poses.
 */
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <set>

#include "app/UIManager.h"
#include "app/utilities/TransformEx.h"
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
#include "platform/core/Text.h"
#include "platform/json/JsonMapping.h"
#include "platform/translation/Translation.h"
#include "social/designs/PublishedPages.h"
#include "social/designs/SharedAccessoriesGroup.h"

namespace rz {
namespace {

constexpr int groupNumbers = 100;

void Gizmo(Ref<SceneObject> target, bool editing) {
    if (!AccessoriesGizmos::ins) return;
    AccessoriesGizmos::ins->SetTarget(target);
    AccessoriesGizmos::ins->editing = editing;
}

} // namespace

Color AccessoriesManager::GetGroupColor(int group) const {
    if (accessoriesGroupsColors.empty()) return Colors::White;
    const auto count = static_cast<int>(accessoriesGroupsColors.size());
    // The double remainder keeps the index in range for negative numbers: with 5 colours, group 7
    // gives 2 and group -1 gives 4.
    return accessoriesGroupsColors[static_cast<size_t>((group % count + count) % count)];
}

std::vector<AccGrpData> AccessoriesManager::AllAccessoriesGroups() {
    return Settings().AllAccGroups.Get();
}

void AccessoriesManager::SetAllAccessoriesGroups(const std::vector<AccGrpData>& groups) {
    Settings().AllAccGroups.Set(groups);
}

void AccessoriesManager::SaveGroup(std::string name, std::vector<AccessoriesData> parts) {
    // The saved set becomes the current one, so RemoveAccessoriesGroup can act on it straight
    // away.
    currentAccessoriesGroup = {.name = std::move(name), .uID = NewGuid(), .parts = std::move(parts)};
    currentGroupIsShared = false;
    // The list is stored as a whole, so a change reads it, edits the copy and sets it again.
    std::vector<AccGrpData> groups = AllAccessoriesGroups();
    groups.push_back(currentAccessoriesGroup);
    SetAllAccessoriesGroups(groups);
}

void AccessoriesManager::RemoveAccessoriesGroup() {
    Log::Info("Remove acc group {}   {}", currentAccessoriesGroup.uID, currentAccessoriesGroup.name);
    std::vector<AccGrpData> groups = AllAccessoriesGroups();
    std::erase_if(groups, [&](const AccGrpData& group) { return group.uID == currentAccessoriesGroup.uID; });
    SetAllAccessoriesGroups(groups);
}

void AccessoriesManager::AddAccGroupForRate(const std::string& accGroupID) {
    // A group installed several times is listed once.
    if (std::ranges::find(setupedAccGroupsID, accGroupID) == setupedAccGroupsID.end()) {
        setupedAccGroupsID.push_back(accGroupID);
    }
}

void AccessoriesManager::LoadComunityAccessoriesGroups(
    Owner owner, std::function<void(std::vector<SharedAccessoriesGroup>)> callback, int indexFrom,
    SearchSorting sorting, const std::string& accName, Action failed) {
    LoadPublishedPage<SharedAccessoriesGroup>(
        owner, "GetAccessoriesGroups",
        {{"indexFrom", indexFrom},
         {"Sorting", std::string(boost::describe::enum_to_string(sorting, "NONE"))},
         {"AccName", accName}},
        std::move(callback), std::move(failed));
}

void AccessoriesManager::PublishAccessoriesGroup(const SharedAccessoriesGroup& group) {
    PhpRequest<Json>("PublishAccessoriesGroup")
        .WithTokenAndNickname()
        .AddBytesData(ToJson(group).Write())
        .WhenSuccess([] { UIManager::ins->ShowSuccesMessage("Your group is published!"); })
        .WhenError([] { UIManager::ins->ShowErrorMessage("The group could not be published"); })
        .Execute(this);
}

// Where it would go on the garage's car, bed parts and all, so that hiding the car shows it alone.
void AccessoriesManager::SpawnAccessoriesGroupsPreview(const AccGrpData& group) {
    DestroyPreview();
    carPreviewAccContent = SceneObject::Create("PreviewAccGroupContent");
    // Used when there is no garage car; otherwise the world position below replaces it.
    carPreviewAccContent->SetLocalPosition({0, 1, 0});
    if (CarManager::ins && CarManager::ins->lastSpawnedCar) {
        const SceneObject& body = *CarManager::ins->lastSpawnedCar->accessoriesContent;
        // The pose is copied instead of parenting to the car, so the preview does not depend on
        // the car being visible.
        carPreviewAccContent->SetPosition(body.Position());
        carPreviewAccContent->SetRotation(body.Rotation());
    }
    for (const AccessoriesData& part : group.parts) {
        // Parts that cannot be shown are skipped, so there may be fewer preview links than parts
        // in the group.
        if (auto link = Make(*carPreviewAccContent, part, "AccesoriesPreviewParrent")) {
            previewAccTransforms.push_back(std::move(*link));
        }
    }
}

void AccessoriesManager::DestroyPreview() {
    Destroy(std::exchange(carPreviewAccContent, nullptr));
    // The links refer to objects under the content just destroyed, so they go with it.
    previewAccTransforms.clear();
}

int AccessoriesManager::FindUnusedGroup() {
    std::set<int> used;
    for (const AccessoriesData& data : TunedBuild().acesor) used.insert(data.group);
    // The lowest gap is taken: with 0, 1, 2 and 4 in use the result is 3. When all the numbers are
    // taken it is 0, the value for no group.
    for (int group = 1; group <= groupNumbers; ++group) {
        if (!used.contains(group)) return group;
    }
    return 0;
}

int AccessoriesManager::PartsOnCar(const AccGrpData& group, const CarSettings& car) {
    return static_cast<int>(std::ranges::count_if(
        group.parts, [&](const AccessoriesData& part) { return !part.bed || car.attachedAccessoriesContent; }));
}

// The numbering goes on from the last accessory, passing over any uID that the car already has.
void AccessoriesManager::SetupCurrentGroupOnCar(const CarSettings& car) {
    std::vector<AccessoriesData>& tuned = TunedBuild().acesor;
    // All or nothing: if the parts that fit this car would pass the limit, none are added.
    // Reaching the limit exactly is allowed.
    if (std::ssize(tuned) + PartsOnCar(currentAccessoriesGroup, car) > accessoriesLimit) return;
    const int group = FindUnusedGroup();
    std::set<std::string> used;
    for (const AccessoriesData& data : tuned) used.insert(data.uID);
    // A last uID of "7" starts the numbering at 8; one that does not parse as a number counts as
    // -1 and starts it at 0.
    int next = tuned.empty() ? 0 : Text::ToNumber<int>(tuned.back().uID).value_or(-1) + 1;
    // Each part is taken by value, so renumbering leaves the saved group as it was.
    for (AccessoriesData part : currentAccessoriesGroup.parts) {
        // The same test as in PartsOnCar, so the number added matches the number checked against
        // the limit.
        if (part.bed && !car.attachedAccessoriesContent) continue;
        while (used.contains(std::to_string(next))) ++next;
        part.group = group;
        // If the last uID is "7" and "9" is also in use, three parts get "8", "10" and "11". Only
        // records are added here; no objects are built.
        part.uID = std::to_string(next++);
        used.insert(part.uID);
        tuned.push_back(std::move(part));
    }
    if (currentGroupIsShared) AddAccGroupForRate(currentSharedGroupID);
}

void AccessoriesManager::CreateGroupMover(const std::vector<AccessoriesTransform>& links, int moveType) {
    // This may aim the gizmo at the selected accessory, so the group's own target is set after it,
    // at the end.
    ChangeState(moveType);
    SceneObject& container = *CarManager::ins->lastSpawnedCar->accessoriesContent;
    groupMover = SceneObject::Create("GROUP MOVER");
    groupMover->SetParent(container);
    // As a child of the mover, the rotator goes along when the mover is put at the centre.
    groupRotator = SceneObject::Create("GROUP ROTATOR", groupMover);
    Vector3 sum{};
    int count = 0;
    for (const AccessoriesTransform& link : links) {
        if (!link.firstPart) continue;
        sum += link.firstPart->Position();
        ++count;
    }
    // The centre is the mean of the parts' world positions: x values of 1, 2 and 6 give 3. It is
    // set while the mover has no accessories yet, since moving it later would carry them along.
    if (count > 0) groupMover->SetPosition(sum / static_cast<float>(count));
    for (const AccessoriesTransform& link : links) {
        if (!link.firstPart) continue;
        if (moveType == 0) {
            // For a move the part rides in its holder, so only the holder changes parent.
            link.holder->SetParent(groupMover);
        } else {
            link.holder->SetParent(groupRotator);
            // Holder and part hang side by side, so that on exit the holder can be levelled
            // without turning the part.
            link.firstPart->SetParent(groupRotator);
        }
    }
    // Mode 2 leaves the gizmo without a target.
    Gizmo(moveType == 0 ? groupMover : moveType == 1 ? groupRotator : nullptr, true);
    isEditing = true;
}

void AccessoriesManager::ExitFromGroupMoving(const std::vector<AccessoriesTransform>& links, int state) {
    // Cleared before any parent changes, so a finger that lets go no longer stores a pose.
    isEditing = false;
    Gizmo(nullptr, false);
    // With no mode used there is nothing to put back, and nothing must change.
    if (!groupMover) return;
    const CarSettings& car = *CarManager::ins->lastSpawnedCar;
    for (const AccessoriesTransform& link : links) {
        if (!link.firstPart) continue;
        // Holders must leave the mover before it is destroyed, or they would go with it. The state
        // has to be the mode the mover was created with, since it decides whether the parts are
        // put back too.
        link.holder->SetParent(ContainerOf(car, link.data.bed));
        if (state != 0) {
            // Level in its container, so that the car's own tilt never goes into the record.
            link.holder->SetLocalRotation({});
            link.holder->SetLocalScale(Vector3(1));
            // The part returns once its holder is level and at unit scale, because its stored turn
            // and size are read relative to the holder.
            link.firstPart->SetParent(link.holder);
        }
    }
    Destroy(std::exchange(groupMover, nullptr));
    Destroy(std::exchange(groupRotator, nullptr));
    SaveGroupEditingCordinates(links);
}

// Only the pose: the links may be older than a change of material.
void AccessoriesManager::SaveGroupEditingCordinates(const std::vector<AccessoriesTransform>& links) {
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    for (const AccessoriesTransform& link : links) {
        // The car's own link is looked up by uID and used for the data; the one passed in serves
        // only to name it.
        AccessoriesTransform* own = LinkOf(car, link.data.uID);
        if (!own || !own->firstPart) continue;
        own->data.position = own->holder->LocalPosition();
        own->data.rotation = own->firstPart->LocalEuler();
        // As the handles hold one part, so that scaling a group time after time never takes one away.
        own->data.scale = HeldPartScale(own->firstPart->LocalScale());
        // Brings the part to its held size and moves the mirrored copy to the new pose.
        Place(*own);
        // Here the link written back is the car's own, so what changes is the record in the
        // working copy.
        WriteBack(*own);
    }
}

} // namespace rz
