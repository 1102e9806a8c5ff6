/*
 * Submit builds a strip with two vertices to each point and appends it to the view's loose
 * triangles, where lines of one material share a draw call. It is made anew for each list, since
 * its sideways direction depends on where the view stands.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(LineRenderer);

void LineRenderer::Submit(DrawList& list) {
    const int count = static_cast<int>(points.size());
    if (!material || count < 2 || list.IsForShadows()) return;
    // Also serves the neighbours beyond the ends: in a loop of 4 points -1 becomes 3 and 4 becomes
    // 0, while an open line repeats its end point.
    const auto at = [&](int index) {
        const Vector3 point = points[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
        return worldSpace ? point : Object().PointToWorld(point);
    };

    const View& view = list.GetView();
    MeshData& mesh = list.Triangles(*material);
    // A loop repeats its first point as a last row, so that the texture's x can reach 1 there: 4
    // points make 5 rows, at 0, 0.25, 0.5, 0.75 and 1.
    const int rows = loop ? count + 1 : count;
    for (int row = 0; row < rows; ++row) {
        const Vector3 point = at(row);
        const Vector3 sight = view.orthographic ? view.Forward() : point - view.position;
        const Vector3 along = Normalized(at(row + 1) - point) + Normalized(point - at(row - 1));
        // 360 is half of 720: a width of 2 where the half height is 3.6 m makes 0.02 m.
        const float metres = widthInPixels ? width * view.HalfHeightAt(glm::length(sight)) / 360 : width;
        const Vector3 right = Normalized(glm::cross(sight, along)) * (metres / 2);
        for (const float side : {0.0f, 1.0f}) {
            mesh.positions.push_back(point + right * (2 * side - 1));
            mesh.normals.push_back(-Normalized(sight));
            mesh.uvs.emplace_back(static_cast<float>(row) / (rows - 1), side);
            mesh.colors.push_back(color);
        }
    }
    Primitives::JoinGrid(mesh, 2, rows);
}

} // namespace rz
