#pragma once

#include "car/records/TuningLimits.h"
#include "garage/decals/DecalTransform.h"
#include "garage/decals/projection/DecalBuilder.h"
#include "platform/scene/Component.h"

namespace rz {

class CarSettings;
class Template;
struct CarData;
struct Gesture;

// Puts decal records on cars, for the whole run, and edits the selected decal of the garage's car. The car owns the
// objects and their links. Every edit goes to the link and to the checkout's working copy at once; the edits are in
// NewDecalsManagerEditing.cpp, and those of the fingers in NewDecalsManagerDragging.cpp.
class NewDecalsManager : public Component {
public:
    // After the gizmo, which moves the root that this then reads.
    static constexpr int ExecutionOrder = 100;
    static inline Ref<NewDecalsManager> ins;

    int decalsLimit = DecalsLimit;
    // The editor is open.
    bool isEditing = false;
    // The gizmo moves the decal, in place of the fingers.
    bool IsEnabledCustomTransformEdit = false;
    // The fingers move the camera, and leave the decal alone.
    bool isCameraFree = false;
    DecalSide lastSide = DecalSide::LEFT;

    // Selects it. With `firstSpawn`, it is placed by its side instead of its pose.
    void InstanceNewDecal(CarSettings& car, DecalData data, int decalLayer, bool firstSpawn);
    // For any car: it touches neither the working copy nor another car's selection.
    void SpawnAllDecalsToCar(CarSettings& car, const CarData& carData);
    void CloneDecalsFromOtherCarGarageTuning(const CarData& carData, CarSettings& car);
    // Its place in the list, or the list's length.
    static int GetDecalLayer(const CarData& car, const DecalData& decal);
    // False, with a message for the player, when the working copy is at the limit.
    bool CheckRoomForDecal() const;

    void RemoveCurrentDecal();
    void RemoveDecalByUID(const std::string& uid);
    void RemoveAllDecals(std::vector<DecalData> decals);

    // Null for none. Good until a decal is added or removed.
    DecalTransform* SelectedDecal() const;
    // False when the garage's car has no such decal.
    bool EditCurrentDecal(const std::string& decalUID);
    void ExitFromEditingDecal();
    void ExitFromMultipleDecalsEditing(const std::vector<DecalTransform>& changedDecals);

    // These do nothing with no decal selected; the switches give their new state.
    void CloneCurrentDecalGarageTuning();
    void ChangeCurrentDecalColor(Color newColor);
    void DecalLayerUp() { MoveLayer(1); }
    void DecalLayerDown() { MoveLayer(-1); }
    void RepositionByDefault();
    void SelectPlacement(DecalPlacement placement);
    bool EnableDisableGlass();
    bool EnableDisableBedDecals();
    bool EnableDisableMirror();
    // Lays the selected decal under the car where it was along it, facing the frame and the floor. False for none,
    // or for one on a truck bed.
    bool TurnToUnderside();
    // The gizmo's mode: 0 move, 1 rotate, 2 scale.
    void ChangeState(int state);

    static void ChangeDecalColor(DecalTransform& decal, Color newColor);
    static void RepaintDecalLayer(const DecalTransform& decal, int layer);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    DecalTransform& Build(CarSettings& car, DecalData data, int decalLayer);
    static SceneObject& ContainerOf(const CarSettings& car, const DecalData& decal);
    static void UpdateDecalCordinates(const DecalTransform& decal);
    static void UpdateDecalMaterialAndSprite(const DecalTransform& decal);
    void UpdateDecalMesh(const CarSettings& car, const DecalTransform& decal);
    void RebuildDecalByData(const CarSettings& car, DecalTransform& decal);
    void SpawnMirror(DecalTransform& decal) const;
    static void RemoveMirror(DecalTransform& decal);
    static void RepaintAllLayers();
    static void WriteBack(const DecalData& decal);

    void Select(CarSettings& car, const DecalTransform& decal);
    // Changes the selected decal's record or root, and shows the result. False with no selection.
    bool Edit(const std::function<void(DecalData&, SceneObject& root)>& change);
    static void ReadPose(DecalData& decal, const SceneObject& root);
    void MoveLayer(int step);
    void PlaceBySide(DecalSide side, SceneObject& root);
    void FollowGizmo(const Decal& projector);
    void FollowFingers(const Decal& projector, const Gesture& gesture);
    void DecalPreview(bool active);

    std::shared_ptr<Template> decalPrefab;
    std::shared_ptr<Template> decalMirrorPrefab;
    std::shared_ptr<Template> canvasDecalPreviewPrefab;
    Ref<SceneObject> canvasDecalPreview;
    Ref<Decal> selectedDecal;
    Ref<CarSettings> _selectedCar;
    // The root's LocalPoseVersion when the record last agreed with it.
    unsigned _shownPose = 0;
    DecalBuilder _builder;

    BOOST_DESCRIBE_CLASS(NewDecalsManager, (Component),
                         (decalsLimit, isEditing, IsEnabledCustomTransformEdit, lastSide), (),
                         (decalPrefab, decalMirrorPrefab, canvasDecalPreviewPrefab, selectedDecal))
};

} // namespace rz
