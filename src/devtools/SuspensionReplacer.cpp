#include "devtools/SuspensionReplacer.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// Parts whose mesh is also what they collide with.
constexpr std::array collisionParts{"BodyCollider", "FrameCollider", "BedCollider"};

void SetMesh(SceneObject& part, const std::shared_ptr<Mesh>& mesh) {
    part.GetOrAddComponent<MeshRenderer>().mesh = mesh;
}

SceneObject& FirstChild(SceneObject& part) {
    if (part.ChildCount() == 0) throw Error("{} has no child", part.name);
    return part.Child(0);
}

} // namespace

RZ_COMPONENT(SuspensionReplacer);

SceneObject& SuspensionReplacer::Part(std::string_view name) const {
    const Ref<SceneObject> part = replacedCar->FindDeep(name);
    if (!part) throw Error("The car has no part {}", name);
    return *part;
}

void SuspensionReplacer::ReplaceAllModels() {
    GetAllObjectsInFBX();
    ReplaceMiniStuff();
    ForwardSuspensionSearchAndReplace();
    ReplaceBackSuspension();
}

void SuspensionReplacer::GetAllObjectsInFBX() {
    std::vector<SceneObject*> parts;
    for (SceneObject* child : carFbx->Children()) {
        parts.push_back(child);
        for (SceneObject* grandchild : child->Children()) parts.push_back(grandchild);
    }
    for (SceneObject* source : parts) {
        const Ref<SceneObject> target = replacedCar->FindDeep(source->name);
        if (!target) {
            Log::Info("<color=red> GO NOT FOUND: </color>{}", source->name);
            continue;
        }
        const Ref<MeshRenderer> from = source->GetComponent<MeshRenderer>();
        const Ref<MeshRenderer> to = target->GetComponent<MeshRenderer>();
        if (!from || !to) {
            Log::Info("<color=red>  MESH FILTER NOT FOUND: </color>{}", source->name);
            continue;
        }
        to->mesh = from->mesh;
        if (std::ranges::find(collisionParts, source->name) != collisionParts.end() && from->mesh) {
            if (const Ref<MeshCollider> collider = target->GetComponent<MeshCollider>()) {
                collider->SetMesh(std::make_shared<const MeshData>(from->mesh->Data()));
            }
        }
        Log::Info("<color=green> REPLACE SUCCES: </color>{}", source->name);
    }
}

void SuspensionReplacer::ReplaceMiniStuff() {
    if (const Ref<SceneObject> part = replacedCar->FindDeep("Cooler")) {
        SetMesh(*part, cooler);
        if (part->ChildCount() > 0) SetMesh(part->Child(0), cooler_chrome);
    }
    if (const Ref<SceneObject> part = replacedCar->FindDeep("CurbFeeler")) {
        for (int side = 0; side < std::min(part->ChildCount(), 2); ++side) {
            if (part->Child(side).ChildCount() > 0) SetMesh(part->Child(side).Child(0), CurbFeeler);
        }
    }
    if (const Ref<SceneObject> part = replacedCar->FindDeep("Roof")) {
        SetMesh(*part, visor);
        if (part->ChildCount() > 0) SetMesh(part->Child(0), visor_chrome);
    }
}

void SuspensionReplacer::ForwardSuspensionSearchAndReplace() {
    SceneObject& front = Part("FRONT_SUSPENSION");
    frontLeft = front.Find("LEFT");
    frontRigh = front.Find("RIGHT");
    for (const Ref<SceneObject>& side : {frontLeft, frontRigh}) {
        if (!side) throw Error("FRONT_SUSPENSION has no LEFT or RIGHT");
        SceneObject& wheel = FirstChild(*side);
        const Ref<SceneObject> brake = wheel.FindDeep("Brake");
        const Ref<SceneObject> down = wheel.FindDeep("DownP");
        const Ref<SceneObject> up = wheel.FindDeep("UpP");
        if (!brake || !down || !up) throw Error("{} lacks its Brake, DownP or UpP", side->name);
        SetMesh(*brake, MF_Brake);
        SetMesh(FirstChild(*brake), MF_Brake1);
        SetMesh(*down, MF_DownP);
        SceneObject& downPart = FirstChild(*down);
        SetMesh(downPart, MF_DownPart);
        SceneObject& lower = FirstChild(downPart);
        SetMesh(lower, MF_SuspensionDown);
        SetMesh(FirstChild(lower), MF_Spring);
        SetMesh(*up, MF_UpP);
        SceneObject& upPart = FirstChild(*up);
        SetMesh(upPart, MF_UpPart);
        SetMesh(FirstChild(upPart), MF_SuspensionUp);
    }
}

void SuspensionReplacer::ReplaceBackSuspension() {
    const std::pair<const char*, const std::shared_ptr<Mesh>&> pieces[] = {
        {"CenterFrame", MR_CenterFrame},
        {"CenterFrameLeft", MR_CenterFrameLeft},
        {"CenterFrameRight", MR_CenterFrameRight},
        {"DownLeftFrame", MR_DownLeftFrame},
        {"downSuspensionLeft", MR_downSuspensionLeft},
        {"Reductor", MR_Reductor},
        {"RightPart2", MR_RightPart},
        {"DownRightFrame", MR_DownRightFrame},
        {"downSuspensionRight", MR_downSuspensionRight},
        {"upSuspensionLeft", MR_upSuspensionLeft},
        {"LeftSpring", MR_LeftSpring},
        {"upSuspensionRight", MR_upSuspensionRight},
        {"RightSpring", MR_RightSpring},
        {"LeftPart2", MR_LeftPart},
    };
    for (const auto& [name, mesh] : pieces) SetMesh(Part(name), mesh);
}

void SuspensionReplacer::CleanFBXandModel() {
    replacedCar = {};
    carFbx = {};
}

} // namespace rz
