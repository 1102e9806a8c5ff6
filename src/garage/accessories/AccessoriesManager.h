#pragma once

#include <optional>

#include "car/records/TuningLimits.h"
#include "garage/accessories/AccGrpData.h"
#include "garage/accessories/AccessoriesTransform.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "social/designs/SharedAccessoriesGroup.h"

namespace rz {

class CarSettings;
class Template;
struct CarData;
struct Material;

BOOST_DEFINE_ENUM_CLASS(SearchSorting, NONE, INSTALLS, FIND_NAME, NEW);

// Puts accessory records on cars, for the whole run, and edits those of the garage's car. The selected link is a
// copy: every edit is written back into the car's link and the working copy by uID. Building is here, the edits in
// AccessoriesManagerEditing.cpp, and groups in AccessoriesManagerGroups.cpp.
class AccessoriesManager : public Component {
public:
    // After the gizmo has moved what it holds in the frame.
    static constexpr int ExecutionOrder = 100;
    static inline Ref<AccessoriesManager> ins;

    int accessoriesLimit = AccessoriesLimit;
    // While set, a finger that lets go stores the selected accessory's pose.
    bool isEditing = false;
    std::optional<AccessoriesTransform> selectedAccesoriesTransform;
    // Shared groups installed since the garage opened, to be counted when the change is bought.
    std::vector<std::string> setupedAccGroupsID;

    std::shared_ptr<Material> selectorMaterial;
    Color highlightAccessorColor{1, 0.76f, 0.29f, 1};
    float highlightAccessorDuration = 0.5f;
    float highlightAccessorDelay = 0.2f;
    std::vector<Color> accessoriesGroupsColors;

    AccGrpData currentAccessoriesGroup;
    bool currentGroupIsShared = false;
    std::string currentSharedGroupID;

    static std::string GetCategoryByID(int id);
    static std::string AddressOf(int id);
    // Null for an id with no model: the record stays, and nothing is shown.
    static std::shared_ptr<Template> ModelOf(int id);

    // Selects what it builds. With `firstSpawn` the record joins the working copy.
    void InstanceNewAccessories(CarSettings& car, AccessoriesData data, bool firstSpawn);
    void UpdateAccessoriesCordinates();
    void RespawnMirror();
    void RemoveMirror();
    void SpawnMirror();
    bool EnableDisableMirror();
    bool EnableDisableBed();
    // For any car: it touches neither the working copy nor the selection of the garage.
    void SpawnAllAccessoriesToCar(CarSettings& car, const CarData& carData);
    void CloneAccessories(CarSettings& car, const CarData& cloneCarData);
    void CloneCurrent();
    // False when the garage's car has no such accessory.
    bool EditCurrentAccessories(const std::string& uID);
    // By value: the id may live in one of the records that go.
    void RemoveAccessoriesByID(std::string uID);
    void SaveCurrentPoses();
    void ExitFromEditing();
    // False, with a message for the player, when the working copy has no room for that many more.
    bool CheckRoomForAccessory(int adding = 1) const;

    // The gizmo's mode: 0 move, 1 rotate, 2 scale, 3 none.
    void ChangeState(int state);
    void ChangeMaterial(MaterialType mat);
    void ChangeMaterial(MaterialType mat, const std::vector<AccessoriesData>& accessories);
    // The car's link, or null.
    static AccessoriesTransform* LinkOf(CarSettings& car, const std::string& uID);
    // The bed's, when it is a bed accessory and the car has one.
    static SceneObject& ContainerOf(const CarSettings& car, bool bed);
    static void Highlight(const AccessoriesTransform& link, bool on);

    // Groups.
    Color GetGroupColor(int group) const;
    static std::vector<AccGrpData> AllAccessoriesGroups();
    static void SetAllAccessoriesGroups(const std::vector<AccGrpData>& groups);
    void SaveGroup(std::string name, std::vector<AccessoriesData> parts);
    void RemoveAccessoriesGroup();
    void AddAccGroupForRate(const std::string& accGroupID);
    // A page of the groups that players published; a reply that does not decode is dropped. `failed` runs when the
    // backend could not be asked or did not answer.
    static void LoadComunityAccessoriesGroups(Owner owner,
                                              std::function<void(std::vector<SharedAccessoriesGroup>)> callback,
                                              int indexFrom, SearchSorting sorting, const std::string& accName,
                                              Action failed = {});
    // Tells the player how it went.
    void PublishAccessoriesGroup(const SharedAccessoriesGroup& group);
    void SpawnAccessoriesGroupsPreview(const AccGrpData& group);
    void DestroyPreview();
    // The first group number of 1 to 100 that the working copy does not use, or 0.
    static int FindUnusedGroup();
    // Adds the chosen group to the working copy under a free number and free uIDs.
    void SetupCurrentGroupOnCar(const CarSettings& car);
    // How many of the group's parts that car takes: bed parts only go on a car with a bed.
    static int PartsOnCar(const AccGrpData& group, const CarSettings& car);
    const std::vector<AccessoriesTransform>& PreviewLinks() const { return previewAccTransforms; }

    // Several at once: 0 move, 1 rotate, 2 scale.
    void CreateGroupMover(const std::vector<AccessoriesTransform>& links, int moveType);
    void ExitFromGroupMoving(const std::vector<AccessoriesTransform>& links, int state);
    void SaveGroupEditingCordinates(const std::vector<AccessoriesTransform>& links);
    Ref<SceneObject> groupMover, groupRotator;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    static std::optional<AccessoriesTransform> Make(SceneObject& container, AccessoriesData data,
                                                    std::string_view holderName);
    AccessoriesTransform* Build(CarSettings& car, SceneObject& container, AccessoriesData data);
    static void Place(const AccessoriesTransform& link);
    static void BuildMirror(AccessoriesTransform& link);
    static void ClearAccessories(CarSettings& car);
    // Into the car's link and the working copy.
    void WriteBack(const AccessoriesTransform& link) const;
    void Blink();

    Ref<SceneObject> carPreviewAccContent;
    std::vector<AccessoriesTransform> previewAccTransforms;

    BOOST_DESCRIBE_CLASS(AccessoriesManager, (Component),
                         (accessoriesLimit, isEditing, setupedAccGroupsID, selectorMaterial, highlightAccessorColor,
                          highlightAccessorDuration, highlightAccessorDelay, accessoriesGroupsColors,
                          currentAccessoriesGroup, groupMover, groupRotator),
                         (), ())
};

} // namespace rz
