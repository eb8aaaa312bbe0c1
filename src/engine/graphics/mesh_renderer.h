#pragma once

#include "engine/graphics/mesh_material.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/schema.h"

namespace ff {

class Mesh;
struct SpriteFrame;

/// Draws the mesh of the object's `MeshFilter` with its material, placed by the object's transform. It is
/// culled by the mesh's bounds widened by `cullMargin` and by the material's ripple, since bounds that are
/// not recalculated after the vertices moved may lag behind them.
class MeshRenderer : public Drawable {
public:
    static void Describe(Schema<MeshRenderer>& schema) {
        schema.Field("material", &MeshRenderer::material)
            .Field("sortingLayer", &MeshRenderer::sortingLayer)
            .Field("order", &MeshRenderer::order)
            .Field("cullMargin", &MeshRenderer::cullMargin);
    }

    MeshMaterial material;
    int sortingLayer = 0;
    int order = 0;
    float cullMargin = 0; // units

    void Emit(DrawContext& context) const override;
    int SortingLayer() const override { return sortingLayer; }
    int Order() const override { return order; }

private:
    bool InView(const Mesh& mesh, const Affine& matrix, const Rect& view) const;
    /// Where vertex i is drawn: placed by the matrix, a top-edge vertex lifted by the ripple.
    Vec2 Place(const Mesh& mesh, size_t i, const Affine& matrix, float seconds) const;
    void EmitBody(DrawContext& context, const Mesh& mesh, const Affine& matrix, float seconds) const;
    void EmitTopEdges(DrawContext& context, const Mesh& mesh, const Affine& matrix, float seconds) const;
};

} // namespace ff
