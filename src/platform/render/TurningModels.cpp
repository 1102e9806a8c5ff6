/*
 * Builds models on request, measures them and paints them by turns into the cells of one shared
 * texture. Claim fills a cell and hands out a ticket, Seen marks the cell as wanted, and Paint,
 * called through the compositor's drawCameras event, uses up the marks and repaints the cells that
 * have waited longest. A ticket carries its cell's generation, which grows at each claim, so one
 * from an earlier owner fails Holds and is ignored.
 */
#include "platform/render/TurningModels.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/gl/Compositor.h"
#include "platform/gl/RenderTexture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/Studio.h"
#include "platform/render/pipeline/ViewPainter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr float fieldOfView = 24;
// Each turn of two seconds adds to the last, the long way round.
constexpr Vector3 turnPerSecond{0, 75, 17.5f};
constexpr const char* look = "Skies/Studio";
// A cell out of sight for so many frames may go to a model in sight.
constexpr std::uint64_t forgotten = 30;

// Only the children are asked whether they are active, not the object passed in, so a model kept
// asleep is still walked from its root. A switched-off child hides all below it.
template <typename Visit>
void ForEachRenderer(SceneObject& object, const Visit& visit) {
    for (const auto& owned : object.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(owned.get()); renderer && renderer->Enabled()) visit(*renderer);
    }
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf() && !child->IsDoomed()) ForEachRenderer(*child, visit);
    }
}

} // namespace

TurningModels::TurningModels() : _cells(Cells) {
    Service<Compositor>().drawCameras.Subscribe(this, &TurningModels::Paint);
}

TurningModels::Ticket TurningModels::Claim(std::string_view address) {
    auto free = std::ranges::find_if(_cells, [](const Cell& cell) { return !cell.subject; });
    if (free == _cells.end()) {
        free = std::ranges::min_element(_cells, {}, &Cell::seenInFrame);
        // The cell found is the one longest out of sight, so if it is too recent, all are. One
        // last seen in frame 100 is refused up to frame 129 and given away from 130 on.
        if (free->seenInFrame + forgotten > Time::FrameCount()) return {};
        Destroy(free->subject);
    }
    Cell& cell = *free;
    const int generation = cell.generation + 1;
    // Emptied before the build, so that a failure leaves the cell free.
    cell = {.generation = generation};
    try {
        cell.subject = Studio::Build(address);
    } catch (const std::exception& error) {
        Log::Warning("No model to turn at {}: {}", address, error.what());
        return {.unbuildable = true};
    }
    cell.seenInFrame = Time::FrameCount();
    // The sphere round its points, so that it keeps its size as it turns.
    std::vector<Vector3> points;
    Bounds bounds;
    ForEachRenderer(*cell.subject, [&](Renderer& renderer) {
        const auto* mesh = dynamic_cast<MeshRenderer*>(&renderer);
        if (!mesh || !mesh->HasSomethingToDraw()) return;
        for (const Vector3& point : mesh->mesh->Data().positions) points.push_back(mesh->Object().PointToWorld(point));
        bounds.Add(mesh->WorldBounds());
    });
    cell.center = bounds.Center();
    // A cube with sides of 2 m gets a radius of 1.73. The floor of 0.01 keeps the camera's
    // distance above zero for a model without mesh points.
    cell.radius = 0.01f;
    for (const Vector3& point : points) cell.radius = std::max(cell.radius, glm::distance(point, cell.center));
    return {static_cast<int>(free - _cells.begin()), generation};
}

bool TurningModels::Holds(Ticket ticket) const {
    return ticket.cell >= 0 && ticket.cell < Cells && _cells[ticket.cell].subject &&
           _cells[ticket.cell].generation == ticket.generation;
}

void TurningModels::Release(Ticket ticket) {
    if (!Holds(ticket)) return;
    Cell& cell = _cells[ticket.cell];
    Destroy(cell.subject);
    cell = {.generation = cell.generation};
    if (std::ranges::none_of(_cells, [](const Cell& each) { return bool(each.subject); })) _film.reset();
}

void TurningModels::Seen(Ticket ticket) {
    if (!Holds(ticket)) return;
    _cells[ticket.cell].seen = true;
    _cells[ticket.cell].seenInFrame = Time::FrameCount();
}

bool TurningModels::IsReady(Ticket ticket) const {
    return Holds(ticket) && _cells[ticket.cell].painted && _film;
}

// Cells run row by row: index 10 is column 2 of row 1, so its corner is at (0.25, 0.125).
Rect TurningModels::RegionOf(int index) {
    const Vector2 cell(index % Across, index / Across);
    return {cell / static_cast<float>(Across), Vector2(1.0f / Across)};
}

void TurningModels::Paint() {
    _drawn = {};
    std::vector<int> due;
    for (int index = 0; index < Cells; ++index) {
        // A scene that ends takes its models with it.
        if (!_cells[index].subject) _cells[index] = {.generation = _cells[index].generation};
        if (_cells[index].subject && std::exchange(_cells[index].seen, false)) due.push_back(index);
    }
    // A cell not yet painted has -1 and goes first. With 64 cells in sight and 3 a frame, each
    // gets its turn about every 22 frames.
    std::ranges::sort(due, {}, [&](int index) { return _cells[index].paintedAt; });
    due.resize(std::min<size_t>(due.size(), std::max(cellsPerFrame, 0)));
    if (due.empty()) return;

    if (!_film) _film = std::make_shared<RenderTexture>(CellSize * Across, CellSize * Across, 4);
    const Gpu::Counts before = Service<Gpu>().Drawn();
    const double now = Time::UnscaledNow();
    for (const int index : due) PaintCell(index, now);
    _film->EndDrawing();
    const Gpu::Counts after = Service<Gpu>().Drawn();
    _drawn = {after.drawCalls - before.drawCalls, after.triangles - before.triangles};
}

void TurningModels::PaintCell(int index, double now) {
    Cell& cell = _cells[index];
    SceneObject& subject = *cell.subject;
    // Turned about the middle of its model, which stays at the origin.
    // The two turns meet again after 144 s.
    const Quaternion turn = Euler(turnPerSecond * static_cast<float>(std::fmod(now, 144)));
    // In 144 s the turns come to 75 * 144 = 10800 and 17.5 * 144 = 2520 degrees, 30 and 7 whole
    // turns, so starting over shows no jump.
    subject.SetRotation(turn);
    subject.SetPosition(-(turn * cell.center));

    View view;
    view.fieldOfView = fieldOfView;
    view.clear = ClearMode::Color;
    view.background = Colors::Clear;
    view.rotation = Euler(14, 215, 0);
    // The sphere just touches the cone of view: radius / sin 12 degrees, about 4.8 radii. With the
    // tangent the camera would stand too near and cut off its edge.
    const float distance = cell.radius / std::sin(glm::radians(fieldOfView / 2));
    view.position = -view.Forward() * distance;
    view.nearClip = std::max(distance - cell.radius * 1.5f, 0.01f);
    view.farClip = distance + cell.radius * 1.5f;
    const Rect region = RegionOf(index);
    view.viewport = {region.position * _film->Size(), region.size * _film->Size()};

    Lighting lighting;
    lighting.toSun = Euler(-48, 253, 0) * Axis::Forward;
    lighting.sunLight = Vector3(0.85f, 0.81f, 0.74f);
    if (!_light) _light = Sky::Load(look);
    lighting.ambience.sky = _light;

    Service<ViewPainter>().Paint(
        view, lighting, [&](DrawList& list) { ForEachRenderer(subject, [&](Renderer& r) { r.Submit(list); }); },
        _film.get());
    cell.painted = true;
    cell.paintedAt = now;
}

} // namespace rz
