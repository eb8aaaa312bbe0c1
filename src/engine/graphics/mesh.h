#pragma once

#include "engine/base/math.h"

#include <span>
#include <vector>

namespace ff {

/// An axis-aligned box around a mesh, in the mesh's own coordinates.
struct MeshBounds {
    Vec3 min{0, 0, 0}, max{0, 0, 0};
    Vec3 Centre() const { return (min + max) * 0.5f; }
    /// Half the size along each axis.
    Vec3 Extent() const { return (max - min) * 0.5f; }
};

/// Triangles made while the game runs (a water surface, a rope): vertices in the owner's local units, three
/// vertex indices per triangle, one texture coordinate per vertex (0..1 across the material's picture) and
/// one normal per vertex. Normals and bounds follow the vertices only when asked to, since a mesh whose
/// vertices move every step rarely needs them again.
class Mesh {
public:
    /// Copies the vertices in. When the count is unchanged the mesh keeps its storage, so a mesh whose
    /// vertices are replaced every step allocates nothing.
    void SetVertices(std::span<const Vec3> points);
    /// Three indices per triangle; every index must name a vertex.
    void SetTriangles(std::span<const int> indices);
    void SetUvs(std::span<const Vec2> coordinates);

    /// Each vertex's normal is the normalised sum of the normals of the triangles that use it, each weighted
    /// by its area (its corners taken in order, so a triangle turning clockwise in x and y faces -z);
    /// (0, 0, 0) for a vertex that no triangle uses or whose triangles have no area.
    void RecalculateNormals();
    /// The smallest box holding every vertex; an empty box at the origin for a mesh without vertices.
    void RecalculateBounds();

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const MeshBounds& Bounds() const { return bounds; }

private:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> uvs;
    std::vector<Vec3> normals;
    MeshBounds bounds;
};

} // namespace ff
