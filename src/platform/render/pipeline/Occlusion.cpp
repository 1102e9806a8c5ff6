#include "platform/render/pipeline/Occlusion.h"

#include "platform/gl/Gl.h"
#include "platform/render/Mesh.h"
#include "platform/render/pipeline/Programs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

// Fewer are cheaper to draw than to test.
constexpr int FewestTriangles = 96;
// A view that moves or turns further between two frames may see what the last one did not test.
constexpr float LongestStep = 3;
const float SmallestTurnCosine = glm::cos(glm::radians(8.0f));
// What moves further than this against the view between two frames may come out from behind what hid it.
constexpr float LongestSlide = 0.2f;
// The box stands off the surfaces that it holds, so that they cannot hide it.
constexpr float BoxMargin = 0.05f;

Bounds Widened(const Bounds& bounds) {
    return {bounds.min - BoxMargin, bounds.max + BoxMargin};
}

bool Slid(Vector3 from, Vector3 to) {
    return glm::distance(from, to) > LongestSlide;
}

} // namespace

Occlusion::Occlusion() = default;
Occlusion::~Occlusion() = default;

size_t Occlusion::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.first) * 31 + std::hash<const void*>()(key.second);
}

bool Occlusion::Testable(const DrawList::Item& item) const {
    if (item.draw || item.stage > DrawList::Stage::Cutout || !item.owner || _view.orthographic) return false;
    if (item.buffers->Triangles(item.distant) < FewestTriangles) return false;
    // A box that the near plane cuts could be seen where the test finds it hidden.
    const Bounds box = Widened(item.bounds);
    const float distance = glm::distance(_view.position, glm::clamp(_view.position, box.min, box.max));
    return distance > 1 + 4 * _view.nearClip;
}

// Whether the counts of the track's last frame hold for this one.
bool Occlusion::Follows(const Track& track, const DrawList& list, const Places& occluders) const {
    const View& view = _view;
    if (view.orthographic || track.frame + 1 != Time::FrameCount() || track.fieldOfView != view.fieldOfView ||
        track.size != view.viewport.size || glm::distance(track.position, view.position) > LongestStep ||
        glm::dot(track.forward, view.Forward()) < SmallestTurnCosine) {
        return false;
    }
    // A surface that has gone from a place still in view, or leapt, may have hidden others.
    for (const auto& [key, before] : track.occluders) {
        const auto now = occluders.find(key);
        if (now == occluders.end() ? list.Wants(before.bounds) : Leapt(before, now->second)) return false;
    }
    return true;
}

void Occlusion::Begin(const DrawList& list, const void* target) {
    const std::uint64_t now = Time::FrameCount();
    _view = list.GetView();
    _hidden.clear();
    Places occluders;
    for (const DrawList::Item* item : list.Sorted()) {
        if (item->draw || item->stage > DrawList::Stage::Cutout) continue;
        occluders[{item->owner, item->buffers}] = {item->bounds, item->bounds.Center() - _view.position};
    }
    // Views that are seldom drawn, such as a reflection's, leave nothing behind.
    std::erase_if(_tracks, [&](const auto& pair) { return pair.second.frame + 1 < now; });
    Track& track = _tracks[{target, _view.cullingMask.bits}];
    _track = &track;
    _trusted = Follows(track, list, occluders);
    track.occluders = std::move(occluders);
    if (track.frame != now) {
        // What was not drawn in the last frame will not be asked about.
        for (auto entry = track.entries.begin(); entry != track.entries.end();) {
            if (entry->second.frame + 1 >= now) {
                ++entry;
                continue;
            }
            _spare.push_back(std::move(entry->second.query));
            entry = track.entries.erase(entry);
        }
    }
    track.frame = now;
    track.position = _view.position;
    track.forward = _view.Forward();
    track.fieldOfView = _view.fieldOfView;
    track.size = _view.viewport.size;
}

std::optional<bool> Occlusion::WasSeen(const Entry& entry, const DrawList::Item& item) const {
    // Only a count of the last frame is done by now; asking after one of this frame would stop to draw it.
    if (!_trusted || entry.frame + 1 != Time::FrameCount()) return {};
    if (Leapt({entry.bounds, entry.fromEye}, {item.bounds, item.bounds.Center() - _view.position})) return {};
    GLuint available = 0;
    glGetQueryObjectuiv(entry.query.Name(), GL_QUERY_RESULT_AVAILABLE, &available);
    if (!available) return {};
    GLuint seen = 0;
    glGetQueryObjectuiv(entry.query.Name(), GL_QUERY_RESULT, &seen);
    return seen != 0;
}

// What stands still has the same box; what moves has to keep its place against the view.
bool Occlusion::Leapt(const Place& before, const Place& now) {
    const bool still = before.bounds.min == now.bounds.min && before.bounds.max == now.bounds.max;
    return !still && (Slid(before.fromEye, now.fromEye) || Slid(before.bounds.Size(), now.bounds.Size()));
}

GlObject Occlusion::NewQuery() {
    if (_spare.empty()) return GlObject(GlObject::Kind::Query);
    GlObject query = std::move(_spare.back());
    _spare.pop_back();
    return query;
}

void Occlusion::Draw(const DrawList::Item& item, const std::function<void()>& draw) {
    if (!Testable(item)) return draw();

    const auto [found, added] = _track->entries.try_emplace(Key(item.owner, item.buffers));
    Entry& entry = found->second;
    const std::optional<bool> seen = added ? std::nullopt : WasSeen(entry, item);
    if (!entry.query) entry.query = NewQuery();
    entry.bounds = item.bounds;
    entry.fromEye = item.bounds.Center() - _view.position;
    entry.frame = Time::FrameCount();
    entry.drawn = seen != false;
    if (!entry.drawn) {
        _hidden.push_back(&entry);
        return;
    }
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, entry.query.Name());
    draw();
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
}

void Occlusion::TestHidden() {
    if (_hidden.empty()) return;
    if (!_box) _box = Mesh::Load("Cube");

    Service<Gpu>().ResetState();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const Programs::Program& program = Service<Programs>().Use("Depth", 0);
    const Matrix4 toClip = _view.Matrix();
    for (const Entry* entry : std::exchange(_hidden, {})) {
        const Bounds box = Widened(entry->bounds);
        Shader::Set(program.model, toClip * Compose(box.Center(), {}, box.Size()));
        glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, entry->query.Name());
        _box->Buffers().Draw();
        glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
    }
    Service<Gpu>().ResetState();
}

} // namespace rz
