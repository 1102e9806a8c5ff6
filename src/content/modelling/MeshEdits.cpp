#include "content/modelling/MeshEdits.h"

#include <algorithm>
#include <array>
#include <map>

namespace rz::content {
namespace {

using Index = std::uint32_t;
constexpr Index None = ~0u;

// For each vertex, the first one at the same place.
std::vector<Index> Welds(const std::vector<Vector3>& positions) {
    std::map<std::array<int, 3>, Index> seen;
    std::vector<Index> welds;
    for (const Vector3& position : positions) {
        const glm::ivec3 cell(glm::round(position * 50000.0f));
        welds.push_back(seen.try_emplace({cell.x, cell.y, cell.z}, welds.size()).first->second);
    }
    return welds;
}

MeshData Subset(const MeshData& mesh, const std::vector<Index>& indices) {
    MeshData subset;
    std::vector<Index> moved(mesh.positions.size(), None);
    for (const Index index : indices) {
        if (moved[index] == None) {
            moved[index] = subset.positions.size();
            subset.positions.push_back(mesh.positions[index]);
            if (!mesh.normals.empty()) subset.normals.push_back(mesh.normals[index]);
            if (!mesh.colors.empty()) subset.colors.push_back(mesh.colors[index]);
        }
        subset.indices.push_back(moved[index]);
    }
    return subset;
}

Index AddCrossing(MeshData& mesh, Index inside, Index outside, const Field& field) {
    const Vector3 from = mesh.positions[inside], to = mesh.positions[outside];
    float t = 0.5f;
    for (float step = 0.25f; step > 1e-4f; step /= 2) t += field(Lerp(from, to, t)) < 0 ? step : -step;
    mesh.positions.push_back(Lerp(from, to, t));
    if (!mesh.normals.empty()) mesh.normals.push_back(Normalized(Lerp(mesh.normals[inside], mesh.normals[outside], t)));
    if (!mesh.colors.empty()) mesh.colors.push_back(Lerp(mesh.colors[inside], mesh.colors[outside], t));
    return mesh.positions.size() - 1;
}

} // namespace

MeshData Placed(MeshData mesh, Vector3 position, Vector3 eulerAngles, Vector3 scale) {
    mesh.Transform(Compose(position, Euler(eulerAngles), scale));
    return mesh;
}

MeshData WithMirror(MeshData mesh) {
    mesh.Append(Placed(mesh, {}, {}, {-1, 1, 1}));
    return mesh;
}

MeshData Flipped(MeshData mesh) {
    std::ranges::reverse(mesh.indices);
    for (Vector3& normal : mesh.normals) normal = -normal;
    return mesh;
}

MeshData Colored(MeshData mesh, Color color) {
    mesh.colors.assign(mesh.positions.size(), color);
    return mesh;
}

MeshData Colored(MeshData mesh, const std::function<Color(Vector3)>& colorAt) {
    mesh.colors.clear();
    for (const Vector3& position : mesh.positions) mesh.colors.push_back(colorAt(position));
    return mesh;
}

MeshData Creased(const MeshData& mesh, float angle) {
    struct Corner {
        Index vertex;
        Vector3 normal;
        float weight;
    };
    const std::vector<Index> welds = Welds(mesh.positions);
    std::vector<Corner> corners;
    std::vector<std::vector<Index>> cornersAt(welds.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return mesh.positions[welds[mesh.indices[i + corner % 3]]]; };
        const Vector3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
        if (glm::length(normal) < 1e-10f) continue;
        for (size_t corner = 0; corner < 3; ++corner) {
            // Weighting by the corner's angle makes the result independent of how quads were split.
            const Vector3 a = at(corner + 1) - at(corner), b = at(corner + 2) - at(corner);
            cornersAt[welds[mesh.indices[i + corner]]].push_back(corners.size());
            corners.push_back(
                {mesh.indices[i + corner], glm::normalize(normal), glm::atan(glm::length(normal), glm::dot(a, b))});
        }
    }

    MeshData creased;
    const float least = glm::cos(glm::radians(angle));
    std::vector<std::vector<Index>> madeAt(welds.size());
    for (const Corner& corner : corners) {
        const Index place = welds[corner.vertex];
        Vector3 sum = corner.normal * 1e-6f;
        for (const Index other : cornersAt[place]) {
            if (glm::dot(corners[other].normal, corner.normal) >= least)
                sum += corners[other].normal * corners[other].weight;
        }
        const Vector3 normal = glm::normalize(sum);
        auto same = std::ranges::find_if(madeAt[place], [&](Index made) {
            return glm::dot(creased.normals[made], normal) > 0.9999f &&
                   (mesh.colors.empty() || creased.colors[made] == mesh.colors[corner.vertex]);
        });
        if (same == madeAt[place].end()) {
            same = madeAt[place].insert(same, creased.positions.size());
            creased.positions.push_back(mesh.positions[place]);
            creased.normals.push_back(normal);
            if (!mesh.colors.empty()) creased.colors.push_back(mesh.colors[corner.vertex]);
        }
        creased.indices.push_back(*same);
    }
    return creased;
}

MeshData CutOut(MeshData& mesh, const Field& field) {
    std::vector<bool> inside;
    for (const Vector3& position : mesh.positions) inside.push_back(field(position) < 0);
    std::map<std::pair<Index, Index>, Index> crossings;
    const auto crossing = [&](Index a, Index b) {
        if (!inside[a]) std::swap(a, b);
        const auto [entry, added] = crossings.try_emplace({a, b});
        return added ? entry->second = AddCrossing(mesh, a, b, field) : entry->second;
    };

    std::vector<Index> sides[2];
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        while (inside[corners[1]] != inside[corners[2]]) std::ranges::rotate(corners, corners.begin() + 1);
        const auto [a, b, c] = corners;
        std::vector<Index>& near = sides[inside[a]];
        if (inside[a] == inside[b]) {
            near.insert(near.end(), {a, b, c});
            continue;
        }
        const Index ab = crossing(a, b), ac = crossing(a, c);
        std::vector<Index>& far = sides[inside[b]];
        near.insert(near.end(), {a, ab, ac});
        far.insert(far.end(), {ab, b, c, ab, c, ac});
    }
    MeshData removed = Subset(mesh, sides[true]);
    mesh = Subset(mesh, sides[false]);
    return removed;
}

} // namespace rz::content
