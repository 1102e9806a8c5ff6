#pragma once

#include "car/records/TuningLimits.h"
#include "garage/rims/RimData.h"
#include "garage/rims/RimsPartTransform.h"
#include "platform/scene/Component.h"
#include "social/designs/SharedRim.h"

namespace rz {

struct CarData;
enum class SearchSorting;

// Rims built of accessory models. It builds the parts of every car's rims, and in the garage holds the rim that the
// editor shows enlarged, the player's saved rims and the selected part. Edits go into `currentRimData` by uID.
class RimsManager : public Component {
public:
    static constexpr int ExecutionOrder = 100;
    static inline Ref<RimsManager> ins;

    int partsLimit = RimPartsLimit;
    Ref<SceneObject> currentRim, currentTire;
    RimData currentRimData;
    std::vector<RimsPartTransform> rimPartsTransformsList;
    std::optional<RimsPartTransform> selectedPart;
    bool isEditing = false;
    int currentStateOfEditor = 0;

    // The pivot "AccesoriesParrent" holds the model; a mirrored one has a twin flipped across the rim's y. None for an
    // id with no model, or a pose that cannot be shown.
    static std::optional<RimsPartTransform> BuildPart(const RimsPartData& data, SceneObject& rim);
    // Selects what it builds; in the editor the gizmo takes it.
    std::optional<RimsPartTransform> InstanceNewPart(const RimsPartData& data, SceneObject& rim, bool isEditingMode);

    void InstantiateRim();
    void HideCar();
    void ShowCar();
    void CreateNewDefaultRim();
    void LoadRimForEdit();
    void CloneRimFromCar(const CarData& data);
    // False, with a message for the player, when the rim in the editor holds all the parts it may.
    bool CheckRoomForPart() const;
    // Adds a part from the catalogue to the rim in the editor.
    void AddPart(int id);
    // The copy, or none.
    std::optional<RimsPartData> CloneCurrent();
    // By value: the id may live in one of the records that go.
    void RemovePartByID(std::string uid);
    void SelectRimPart(const std::string& uid);
    void ChangeState(int state);
    void ChangeMaterial(MaterialType mat);
    bool EnableDisableMirror();
    bool EnableDisableSpin();
    void UpdateCordinates();
    void SaveCurrentPoses();
    void ExitFromEditing();
    // An edited rim that is not among the saved ones, such as a shared design, is saved as the player's own, under a
    // new id.
    void SaveRims(RimData data);
    void RemoveCurrentRims();
    void ApplyRimsToCarTuning();
    void SpawnDefaultRim();

    static std::vector<RimData> AllRims();
    static void SetAllRims(const std::vector<RimData>& rims);
    static std::string NewRimID();
    // A page of the rims that players published; `failed` runs when the backend could not be asked or did not answer.
    static void LoadComunityRims(Owner owner, std::function<void(std::vector<SharedRim>)> callback, int indexFrom,
                                 SearchSorting sorting, const std::string& rimName, Action failed = {});
    void PublishRim(const SharedRim& sharedRim);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    static void Place(const RimsPartTransform& part);
    static void BuildMirror(RimsPartTransform& part);
    void WriteBack(const RimsPartTransform& part);
    void ClearEditor();
    void BuildAllParts();

    BOOST_DESCRIBE_CLASS(RimsManager, (Component), (partsLimit, currentRimData, isEditing, currentStateOfEditor), (),
                         ())
};

} // namespace rz
