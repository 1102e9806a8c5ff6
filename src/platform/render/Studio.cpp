/*
 * Takes a picture of one object tree off screen. Subject walks the tree and collects what to draw,
 * what lights it and the points to be framed; Frame and Illuminate turn that and the Shot into a
 * view and its lighting, and ViewPainter paints them into a texture that is read back as a bitmap.
 * The renderers are submitted from Subject's own list, not from RenderWorld's.
 */
#include "platform/render/Studio.h"

#include "platform/gl/RenderTexture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelFile.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sky.h"
#include "platform/render/pipeline/ViewPainter.h"
#include "platform/scene/Engine.h"
#include "platform/templates/Template.h"

namespace rz::Studio {
namespace {

// A picture of 512 by 512 is drawn at 1024 by 1024 and then shrunk, which smooths its edges.
constexpr int Oversampling = 2;

// It holds plain pointers into the tree, so the tree must outlive it unchanged.
struct Subject {
    explicit Subject(SceneObject& root) {
        Gather(root);
        for (const Vector3& point : points) bounds.Add(point);
        // With no points to go by, the root's position still gives Frame a centre to aim at.
        if (bounds.Empty()) bounds.Add(root.Position());
    }

    // The root is taken whether or not it is active; only children are tested. If there are
    // several, the first camera and the last environment count.
    void Gather(SceneObject& object) {
        for (const auto& owned : object.Components()) {
            Component* component = owned.get();
            if (!component->Enabled()) continue;
            if (auto* renderer = dynamic_cast<Renderer*>(component)) renderers.push_back(renderer);
            if (auto* light = dynamic_cast<Light*>(component)) lights.push_back(light);
            if (auto* found = dynamic_cast<Environment*>(component)) environment = found;
            if (!camera) camera = dynamic_cast<Camera*>(component);
            const auto* mesh = dynamic_cast<MeshRenderer*>(component);
            // Shadows and glows are not the thing itself.
            if (!mesh || !mesh->HasSomethingToDraw() || (mesh->material->IsBlended() && !mesh->material->lit)) continue;
            for (const Vector3& point : mesh->mesh->Data().positions) points.push_back(object.PointToWorld(point));
        }
        for (SceneObject* child : object.Children()) {
            if (child->ActiveSelf() && !child->IsDoomed()) Gather(*child);
        }
    }

    std::vector<Renderer*> renderers;
    std::vector<const Light*> lights;
    const Environment* environment = nullptr;
    const Camera* camera = nullptr;
    std::vector<Vector3> points;
    Bounds bounds;
};

// The nearest place from which all points are in the picture: each pair of its sides is pushed up against them.
Vector3 Fit(const Subject& subject, const View& view, float margin) {
    // How far the picture reaches sideways and upwards for each unit of depth, less the margin at
    // both sides. The margin must stay below 0.5, or nothing is left.
    const Vector2 slope = Vector2(view.Aspect(), 1) * view.HalfHeightAt(1) * (1 - 2 * margin);
    Vector2 high(std::numeric_limits<float>::lowest());
    Vector2 low(std::numeric_limits<float>::max());
    const Quaternion toView = Inverse(view.rotation);
    for (const Vector3& point : subject.points) {
        const Vector3 local = toView * point;
        // Each point is slid along the picture's edges to depth 0, so the outermost values alone
        // fix the camera. For points at x = -1 and 1, z = 0 and a slope of 0.5, high is 1 and low
        // is -1, which gives x = 0 and a depth of -2.
        high = glm::max(high, Vector2(local) - slope * local.z);
        low = glm::min(low, Vector2(local) + slope * local.z);
    }
    const Vector2 depth = (low - high) / (2.0f * slope);
    // The smaller depth is the one further back, where both width and height fit.
    return view.rotation * Vector3((low + high) / 2.0f, std::min(depth.x, depth.y));
}

View Frame(const Subject& subject, const Shot& shot) {
    View view;
    if (shot.ownCamera && subject.camera) view = subject.camera->CurrentView();
    // Set before anything else because Fit needs the aspect. The subject's own camera keeps all
    // its other settings.
    view.viewport = {{}, Vector2(shot.width, shot.height) * static_cast<float>(Oversampling)};
    if (shot.ownCamera && subject.camera) return view;

    view.fieldOfView = shot.fieldOfView;
    view.background = shot.background;
    view.clear = subject.environment || !shot.sky.empty() ? ClearMode::Sky : ClearMode::Color;
    // At a yaw of 0 the camera looks along -Z, and so sees the side that faces +Z.
    view.rotation = Euler(shot.pitch, shot.yaw + 180, 0);
    const Vector3 target = shot.target.value_or(subject.bounds.Center());
    view.position = target - view.Forward() * shot.distance;
    // Without a distance Fit chooses the place, and it needs the rotation and field of view from
    // above.
    if (shot.distance <= 0 && !subject.points.empty()) view.position = Fit(subject, view, shot.margin);
    const float distance = std::max(glm::distance(view.position, target), 0.01f);
    // A distance of 6 gives 0.3, and from 20 on it stays 1. The far plane reaches behind the
    // target by the bounds' whole diagonal.
    view.nearClip = std::min(distance / 20, 1.0f);
    view.farClip = std::max(view.farClip, distance + glm::length(subject.bounds.Size()));
    return view;
}

Lighting Illuminate(const Subject& subject, const Shot& shot) {
    Lighting lighting;
    // The subject's lights count only along with an environment of its own; otherwise one fixed
    // sun turns with the camera.
    if (subject.environment) {
        lighting.ambience = *subject.environment;
        for (const Light* light : subject.lights) lighting.Add(*light);
    } else {
        // Over the photographer's shoulder.
        lighting.toSun = Euler(-48, shot.yaw + 38, 0) * Axis::Forward;
        lighting.sunLight = Vector3(0.85f, 0.81f, 0.74f);
    }
    if (!shot.sky.empty()) lighting.ambience.sky = Sky::Load(shot.sky);
    return lighting;
}

} // namespace

Bitmap Photograph(SceneObject& root, const Shot& shot) {
    const Subject subject(root);
    const auto shadow = shot.groundShadow ? Material::Load("Materials/ShadowProjector") : nullptr;
    const auto submit = [&](DrawList& list) {
        for (Renderer* renderer : subject.renderers) {
            // The layer test is made here because the renderers are called directly.
            if (list.GetView().cullingMask.Contains(renderer->Object().GetLayer())) renderer->Submit(list);
        }
        if (!shadow) return;
        const Vector3 size = subject.bounds.Size();
        // Half the size would just reach the edges; this goes further for a soft rim. A size of 2
        // by 4 on the ground gives 1.44 and 2.56 from the centre.
        const Vector3 reach = size * 0.56f + std::min(size.x, size.z) * 0.16f;
        Primitives::AddQuad(list.Triangles(*shadow), subject.bounds.Center() - Axis::Up * (size.y / 2),
                            Axis::Right * reach.x, Axis::Forward * reach.z);
    };

    // No frame is drawn between photographs, so nothing else would free what the last one used.
    Service<Gpu>().BeginFrame();
    RenderTexture film(shot.width * Oversampling, shot.height * Oversampling, 4);
    Service<ViewPainter>().Paint(Frame(subject, shot), Illuminate(subject, shot), submit, &film);
    film.EndDrawing();
    return film.Read().Resized(shot.width, shot.height);
}

Bitmap Photograph(std::string_view address, const Shot& shot) {
    SceneObject& subject = Build(address);
    Bitmap picture = Photograph(subject, shot);
    // The bitmap holds its own pixels, so the object can go.
    Destroy(subject);
    return picture;
}

// The caller has to destroy the object, as Photograph does above. A model gets a root made for it,
// while a template brings its own.
SceneObject& Build(std::string_view address) {
    if (address.ends_with(".glb")) {
        const auto model = ModelFile::Load(address);
        SceneObject& root = SceneObject::CreateAsleep("Subject");
        model->BuildUnder(root);
        return root;
    }
    return Template::Load(address)->InstantiateAsleep();
}

} // namespace rz::Studio
