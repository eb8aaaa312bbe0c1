#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <memory>

namespace ff {

/// Holds the mesh that the object's `MeshRenderer` draws. Meshes are made by code, so it opens nothing to
/// data.
class MeshFilter : public Component {
public:
    static void Describe(Schema<MeshFilter>&) {}

    void SetMesh(std::shared_ptr<Mesh> given) { mesh = std::move(given); }
    /// The mesh, or null before one is given.
    Mesh* GetMesh() const { return mesh.get(); }

private:
    std::shared_ptr<Mesh> mesh;
};

} // namespace ff
