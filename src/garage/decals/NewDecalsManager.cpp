/*
 * Turns decal records into scene objects and keeps the two in step. Build makes an instance and
 * gives it its picture and size; RebuildDecalByData then poses it, cuts its mesh from the car, and
 * updates its mirror copy and layer. That order matters: the mesh is cut through the posed box,
 * and the mirror borrows the finished mesh. A decal's layer is its index in the record list, so a
 * removal renumbers the decals that stay.
 */
#include "garage/decals/NewDecalsManager.h"

#include <algorithm>

#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "app/utilities/TransformEx.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/decals/DecalMaterials.h"
#include "garage/decals/projection/Decal.h"
#include "garage/decals/projection/DecalTargets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"

namespace rz {
namespace {

// At scale one, every picture covers as much as a square of this side.
constexpr float naturalSide = 0.5f;

// A pose that fails is neither applied to the root nor projected. Signs are ignored, so a scale of
// -1 passes, but one axis at zero is enough to fail. NaN fails too, as its comparisons are false.
bool HasUsablePose(const DecalData& decal) {
    const auto within = [](Vector3 vector, float least, float most) {
        const Vector3 size = glm::abs(vector);
        return glm::all(glm::greaterThanEqual(size, Vector3(least))) && glm::all(glm::lessThan(size, Vector3(most)));
    };
    return within(decal.position, 0, 1e3f) && IsFinite(decal.rotation) && within(decal.scale, 1e-4f, 1e3f);
}

void CopyPose(const SceneObject& from, SceneObject& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

MeshRenderer& MirrorRenderer(const DecalTransform& decal) {
    return *decal.decalMirrorClone->GetComponentInChildren<MeshRenderer>();
}

} // namespace

RZ_COMPONENT(NewDecalsManager);

void NewDecalsManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

int NewDecalsManager::GetDecalLayer(const CarData& car, const DecalData& decal) {
    const std::vector<DecalData>& decals = car.Tuning().decals;
    return static_cast<int>(std::ranges::find(decals, decal.uID, &DecalData::uID) - decals.begin());
}

bool NewDecalsManager::CheckRoomForDecal() const {
    if (std::ssize(TunedBuild().decals) < decalsLimit) return true;
    Dialogs().OpenWith<MessageDialog>(Translate("You can't add more then {0} decals. Reached limit!", decalsLimit));
    return false;
}

// Empties the containers first, so a second call does not double the decals. Counting along gives
// each record its index as its layer, without a search.
void NewDecalsManager::SpawnAllDecalsToCar(CarSettings& car, const CarData& carData) {
    car.decalTransforms.clear();
    TransformEx::Clear(car.decalsContent);
    TransformEx::Clear(car.attacheddecalsContent);
    int layer = 0;
    for (const DecalData& decal : carData.Tuning().decals) Build(car, decal, layer++);
}

void NewDecalsManager::CloneDecalsFromOtherCarGarageTuning(const CarData& carData, CarSettings& car) {
    // The records keep their uIDs, so the links built from the same list still match them in
    // WriteBack.
    TunedBuild().decals = carData.Tuning().decals;
    SpawnAllDecalsToCar(car, carData);
}

void NewDecalsManager::InstanceNewDecal(CarSettings& car, DecalData data, int decalLayer, bool firstSpawn) {
    Select(car, Build(car, std::move(data), decalLayer));
    // Works on the selected decal, so Select has to come first.
    if (firstSpawn) RepositionByDefault();
    DecalPreview(true);
}

// The result points into car.decalTransforms, and is good only until a decal is added or removed.
DecalTransform& NewDecalsManager::Build(CarSettings& car, DecalData data, int decalLayer) {
    SceneObject& root = decalPrefab->Instantiate(ContainerOf(car, data));
    DecalTransform& decal = car.decalTransforms.emplace_back(std::move(data), root.GetComponentInChildren<Decal>());
    // Set before the rebuild, which paints the decal with this number.
    decal.decalChild->orderLayer = decalLayer;
    UpdateDecalMaterialAndSprite(decal);
    RebuildDecalByData(car, decal);
    return decal;
}

SceneObject& NewDecalsManager::ContainerOf(const CarSettings& car, const DecalData& decal) {
    // On a car without a bed container, bed decals go into the ordinary one.
    return decal.bed && car.attacheddecalsContent ? *car.attacheddecalsContent : *car.decalsContent;
}

void NewDecalsManager::UpdateDecalMaterialAndSprite(const DecalTransform& decal) {
    Decal& projector = *decal.decalChild;
    projector.sprite = ZanShopManager::ins->GetSpriteByID(decal.data.spriteID);
    const std::optional<Rect>& pixels = projector.sprite.pixels;
    if (!pixels) return;
    projector.meshRenderer->material = projector.material = Service<DecalMaterials>().Of(projector.sprite.address);
    // A picture of 400 by 100 pixels gets 0.5 * sqrt(4) = 1. With a height of a quarter of that,
    // it covers 0.25, as much as the natural square.
    const float width = naturalSide * std::sqrt(pixels->size.x / pixels->size.y);
    projector.Object().SetLocalScale({width, width, projector.Object().LocalScale().z});
    DecalBuilder::Rescale(projector);
}

void NewDecalsManager::RebuildDecalByData(const CarSettings& car, DecalTransform& decal) {
    UpdateDecalCordinates(decal);
    UpdateDecalMesh(car, decal);
    if (decal.data.mirror) {
        SpawnMirror(decal);
    } else {
        RemoveMirror(decal);
    }
    // Comes last, because a mirror copy that was just made does not have the decal's layer yet.
    RepaintDecalLayer(decal, decal.decalChild->orderLayer);
}

void NewDecalsManager::UpdateDecalCordinates(const DecalTransform& decal) {
    if (!HasUsablePose(decal.data)) return;
    SceneObject& root = decal.decalChild->Root();
    root.SetLocalPosition(decal.data.position);
    root.SetLocalEuler(decal.data.rotation);
    root.SetLocalScale(decal.data.scale);
}

void NewDecalsManager::UpdateDecalMesh(const CarSettings& car, const DecalTransform& decal) {
    Decal& projector = *decal.decalChild;
    if (HasUsablePose(decal.data)) {
        for (const SceneObject* target : DecalTargets(car, decal.data))
            _builder.BuildDecalForObject(projector, *target);
    }
    _builder.Push(projector.pushDistance);
    std::shared_ptr<Mesh>& mesh = projector.meshRenderer->mesh;
    // Dropped first, so that a decal which now hits nothing does not go on showing its former cut.
    mesh = nullptr;
    std::optional<MeshData> cut = _builder.CreateMesh();
    if (!cut) return;
    // The colour goes into the vertices, since decals of one picture share their material.
    cut->colors.assign(cut->positions.size(), decal.data.color.WithAlpha(1));
    mesh = std::make_shared<Mesh>(std::move(*cut));
    mesh->name = "DecalMesh";
}

void NewDecalsManager::ChangeDecalColor(DecalTransform& decal, Color newColor) {
    decal.data.color = newColor.WithAlpha(1);
    // Recolours the finished mesh without a new projection, and the mirror copy with it, as both
    // use the same mesh. With no mesh, the record still holds the colour for the next cut.
    if (const auto& mesh = decal.decalChild->meshRenderer->mesh) mesh->SetColor(decal.data.color);
}

// The copy shares the mesh, so it costs no projection. One that exists is brought up to date.
void NewDecalsManager::SpawnMirror(DecalTransform& decal) const {
    const Decal& projector = *decal.decalChild;
    const Ref<SceneObject> container = projector.Root().Parent();
    // A decal that changed containers gets a new copy beside it.
    if (decal.decalMirrorClone && decal.decalMirrorClone->Parent() != container) RemoveMirror(decal);
    if (!decal.decalMirrorClone) decal.decalMirrorClone = decalMirrorPrefab->Instantiate(container);
    MeshRenderer& copy = MirrorRenderer(decal);
    copy.mesh = projector.meshRenderer->mesh;
    copy.material = projector.material;
    // Two poses are copied: the root's to the renderer's parent, and the projector's, which holds
    // the picture's proportions, to the renderer itself.
    CopyPose(projector.Root(), *copy.Object().Parent());
    if (copy.Object().LocalMatrix() != projector.Object().LocalMatrix()) CopyPose(projector.Object(), copy.Object());
}

void NewDecalsManager::RemoveMirror(DecalTransform& decal) {
    Destroy(std::exchange(decal.decalMirrorClone, nullptr));
}

void NewDecalsManager::RepaintDecalLayer(const DecalTransform& decal, int layer) {
    // The renderer sorts by sortingOrder, while orderLayer keeps the number for the next rebuild.
    decal.decalChild->orderLayer = decal.decalChild->meshRenderer->sortingOrder = layer;
    if (decal.decalMirrorClone) MirrorRenderer(decal).sortingOrder = layer;
}

void NewDecalsManager::RepaintAllLayers() {
    for (const DecalTransform& decal : CarManager::ins->lastSpawnedCar->decalTransforms) {
        RepaintDecalLayer(decal, GetDecalLayer(TunedCar(), decal.data));
    }
}

void NewDecalsManager::RemoveCurrentDecal() {
    if (const DecalTransform* decal = SelectedDecal()) RemoveAllDecals({decal->data});
}

void NewDecalsManager::RemoveDecalByUID(const std::string& uid) {
    // Only uIDs are compared, so a record with nothing else in it will do.
    RemoveAllDecals({{.uID = uid}});
}

void NewDecalsManager::RemoveAllDecals(std::vector<DecalData> decals) {
    const auto goes = [&](const DecalData& decal) {
        return std::ranges::count(decals, decal.uID, &DecalData::uID) > 0;
    };
    // The objects are destroyed inside the test, while the link that leads to them still exists.
    std::erase_if(CarManager::ins->lastSpawnedCar->decalTransforms, [&](const DecalTransform& decal) {
        if (!goes(decal.data)) return false;
        Destroy(decal.decalChild->Root());
        Destroy(decal.decalMirrorClone);
        return true;
    });
    std::erase_if(TunedBuild().decals, goes);
    // Has to follow the erasing of the records: when layer 1 of 0, 1 and 2 goes, the last decal
    // moves to 1.
    RepaintAllLayers();
}

} // namespace rz
