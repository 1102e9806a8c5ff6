/*
 * Keeps the enabled renderers and draws the cameras with them. A frame starts in Prepare, which
 * refreshes the batches, gathers the lights and renews the reflection probe if it must; Submit
 * reads the list of batchers built there, so Prepare has to come before Paint. Cameras with a
 * target of their own are painted one by one, and the others together inside the finish pass.
 * Painting calls back into Submit for its items, and the probe uses the same path for its six
 * faces.
 */
#include "platform/render/pipeline/RenderWorld.h"

#include "platform/display/Display.h"
#include "platform/gl/Compositor.h"
#include "platform/gl/RenderTexture.h"
#include "platform/render/BatchGroup.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/Quality.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/Sky.h"
#include "platform/render/pipeline/FinishPass.h"
#include "platform/render/pipeline/Reflections.h"
#include "platform/render/pipeline/Tone.h"
#include "platform/render/pipeline/ViewPainter.h"

namespace rz {
namespace {

constexpr float SceneryCell = 64;

// Static, or under something that is, and in no group.
bool IsScenery(const Renderer& renderer) {
    bool isStatic = false;
    for (Ref<SceneObject> object = renderer.Object(); object && !isStatic; object = object->Parent()) {
        isStatic = object->isStatic;
    }
    return isStatic && !renderer.Object().GetComponentInParent<BatchGroup>();
}

Vector3 Filtered(const Bitmap& bitmap, Vector2 place) {
    // The upper limit keeps the next column and row inside the picture: at a width of 2 the
    // largest texel is 0.999, so at is 0 and its neighbour 1. A width of 1 would have no
    // neighbour, hence the least resolution of 2 in Probe.
    const Vector2 texel = glm::clamp(place * static_cast<float>(bitmap.Width()) - 0.5f, 0.0f, bitmap.Width() - 1.001f);
    const glm::ivec2 at = texel;
    const Vector2 share = texel - Vector2(at);
    const auto row = [&](int y) { return LerpUnclamped(bitmap.At(at.x, y), bitmap.At(at.x + 1, y), share.x); };
    return Tone::Rgb(LerpUnclamped(row(at.y), row(at.y + 1), share.y));
}

} // namespace

RenderWorld::RenderWorld() : _scenery({}, SceneryCell) {
    Service<Compositor>().drawCameras.Subscribe(this, &RenderWorld::DrawCameras);
}

void RenderWorld::Add(Renderer& renderer) {
    renderer._place = _renderers.size();
    _renderers.push_back(&renderer);
    _sceneryChanged = _sceneryChanged || IsScenery(renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    // The last renderer takes over the freed place, so nothing is searched or shifted: removing
    // place 2 of 5 moves place 4 there. Its own _place must follow, or its later removal would hit
    // another renderer. The order of the list is not kept.
    _renderers.back()->_place = renderer._place;
    _renderers[renderer._place] = _renderers.back();
    _renderers.pop_back();
    _sceneryChanged = _sceneryChanged || renderer._batcher == &_scenery;
}

Ambience& RenderWorld::CurrentAmbience() {
    return environments.empty() ? _neutral : *environments.back();
}

void RenderWorld::RefreshScenery() {
    if (std::exchange(_sceneryChanged, false)) {
        std::vector<Ref<MeshRenderer>> members;
        for (Renderer* renderer : _renderers) {
            auto* mesh = dynamic_cast<MeshRenderer*>(renderer);
            // A mesh already in the scenery stays in it even if it would no longer pass IsScenery.
            if (mesh && (mesh->_batcher == &_scenery || IsScenery(*mesh))) members.emplace_back(mesh);
        }
        // In a steady order, so that the batches that have not changed are recognised.
        std::ranges::sort(members, {}, [](const Ref<MeshRenderer>& member) { return member->InstanceId(); });
        _scenery.SetMembers(members);
    }
    _scenery.Refresh();
}

Lighting RenderWorld::Prepare() {
    _batchers = {&_scenery};
    for (BatchGroup* group : groups) _batchers.push_back(&group->Refreshed());
    RefreshScenery();

    Lighting lighting{CurrentAmbience()};
    for (const Light* light : lights) lighting.Add(*light);
    // The probe enabled last wins. Its faces are painted before this lighting holds its
    // reflections, so it never mirrors itself.
    if (!probes.empty()) lighting.reflections = &Probe(*probes.back(), lighting);
    return lighting;
}

const Reflections& RenderWorld::Probe(ReflectionProbe& probe, const Lighting& lighting) {
    // The six faces are costly, so they are kept until the sky is a different one.
    if (probe._reflections && probe._sky.lock() == lighting.ambience.sky) return *probe._reflections;

    const int side = std::max(probe._resolution, 2);
    RenderTexture target(side, side, 4);
    View view{
        {.fieldOfView = 90, .cullingMask = probe._cullingMask}, probe.Object().Position(), {}, {{}, target.Size()}};
    Lighting plain = lighting;
    plain.shadows = LightShadows::None;
    std::vector<std::pair<glm::mat3, Bitmap>> faces;
    // Turned to +X, -X, +Y, -Y, +Z and -Z. The lookup below counts on this order.
    for (const Vector2& turn : {Vector2(0, 90), {0, -90}, {-90, 0}, {90, 0}, {0, 0}, {0, 180}}) {
        view.rotation = Euler(turn.x, turn.y, 0);
        Paint(view, plain, &target);
        target.EndDrawing();
        faces.emplace_back(Compose({}, Inverse(view.rotation)), target.Read());
    }

    probe._sky = lighting.ambience.sky;
    probe._reflections = std::make_shared<Reflections>([&](Vector3 direction) {
        const Vector3 size = glm::abs(direction);
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        // The longest axis picks the face: (-0.8, 0.5, 0.2) has axis 0 and is negative, which
        // gives face 1, the one turned by -90.
        const auto& [toFace, picture] = faces[axis * 2 + (direction[axis] < 0)];
        const Vector3 local = toFace * direction;
        // After the turn z is the largest part and positive, so x / z and y / z lie within -1..1
        // and land within 0..1 of the picture.
        const Vector3 shown = Filtered(picture, Vector2(local.x, -local.y) * (0.5f / local.z) + 0.5f);
        // The faces were painted with the exposure in them, and SurfacePass multiplies reflections
        // by it again, so it is divided out here.
        return Tone::LightOf(shown) / lighting.ambience.exposure;
    });
    return *probe._reflections;
}

void RenderWorld::Submit(DrawList& list) {
    for (Batcher* batcher : _batchers) batcher->Submit(list);
    const LayerMask mask = list.GetView().cullingMask;
    for (Renderer* renderer : _renderers) {
        // Whatever a batcher holds has been submitted by it above, and would be drawn twice.
        if (renderer->_batcher || !mask.Contains(renderer->Object().GetLayer())) continue;
        Guard([&] { renderer->Submit(list); });
    }
}

void RenderWorld::Paint(const View& view, const Lighting& lighting, RenderTexture* target) {
    Service<ViewPainter>().Paint(view, lighting, [this](DrawList& list) { Submit(list); }, target);
}

void RenderWorld::Draw(const View& view, RenderTexture& target) {
    Paint(view, Prepare(), &target);
    target.EndDrawing();
}

void RenderWorld::DrawCameras() {
    const Quality& quality = Service<Quality>();
    if (_swapInterval != quality.vSyncCount) Service<Display>().SetSwapInterval(_swapInterval = quality.vSyncCount);
    if (cameras.empty()) return;

    const Lighting lighting = Prepare();
    std::vector<Camera*> sorted = cameras;
    // Cameras of equal depth stay in the order of enabling.
    std::ranges::stable_sort(sorted, {}, &Camera::depth);
    std::vector<Camera*> onScreen;
    FinishPass::Settings finish{.samples = quality.samples};
    for (Camera* camera : sorted) {
        // These are finished within the loop, before any screen camera is painted, whatever their
        // depths.
        if (camera->target) {
            Paint(camera->CurrentView(), lighting, camera->target.get());
            camera->target->EndDrawing();
            continue;
        }
        finish.samples = std::max(finish.samples, camera->minSamples);
        onScreen.push_back(camera);
        const Ref<ColorGrading> grading = camera->GetComponent<ColorGrading>();
        // The camera painted last among those with an enabled grading decides it for the whole
        // screen.
        if (grading && grading->Enabled()) finish.grading = grading.Get();
    }
    if (onScreen.empty()) return;
    Service<FinishPass>().Draw(finish, [&](RenderTexture* target) {
        for (const Camera* camera : onScreen) Paint(camera->CurrentView(), lighting, target);
    });
}

} // namespace rz
