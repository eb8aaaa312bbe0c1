/*
 * Copies geometry in and derives normals and bounds from it on request; replacing the vertices
 * leaves both as they were until they are recalculated.
 */
#include "engine/graphics/mesh.h"

#include <glm/geometric.hpp>

namespace ff {

namespace {
constexpr float MinNormalLength = 1e-12f; // below this a summed normal has no direction
} // namespace

void Mesh::SetVertices(std::span<const Vec3> points) { vertices.assign(points.begin(), points.end()); }

void Mesh::SetTriangles(std::span<const int> indices) { triangles.assign(indices.begin(), indices.end()); }

void Mesh::SetUvs(std::span<const Vec2> coordinates) { uvs.assign(coordinates.begin(), coordinates.end()); }

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0, 0, 0));
    // Leftover indices that make no whole triangle are skipped: 7 indices give two triangles.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Left unnormalised: its length is twice the triangle's area, which is what weights the
        // sum.
        Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int corner : {a, b, c}) normals[corner] += face;
    }
    for (Vec3& normal : normals) {
        float length = glm::length(normal);
        normal = length > MinNormalLength ? normal / length : Vec3(0, 0, 0);
    }
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a vertex, not the origin, keeps x values of 5..7 from giving a box of 0..7.
    bounds = {vertices.front(), vertices.front()};
    for (const Vec3& v : vertices) {
        bounds.min = glm::min(bounds.min, v);
        bounds.max = glm::max(bounds.max, v);
    }
}

} // namespace ff
