#pragma once

#include "engine/base/math.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <memory>
#include <vector>

namespace ff {

/// A rectangle of water whose top edge is a chain of damped springs, one per column of its strip mesh. Each
/// physics step moves the springs, spreads their motion to the neighbours and writes the new heights into
/// the mesh; a splash sets the springs near a body moving. Sizes are in the object's local units, the
/// rectangle centred on the object.
class InteractableWater : public Component {
public:
    /// One spring of the surface; heights in the water's local units.
    struct WaterPoint {
        float velocity = 0;
        float pos = 0;          // current height
        float targetHeight = 0; // rest height
    };

    static constexpr int NUM_OF_Y_VERTICES = 2; // rows of the mesh: the bottom edge and the surface

    static void Describe(Schema<InteractableWater>& schema) {
        schema.Field("_springConstant", &InteractableWater::_springConstant)
            .Field("_damping", &InteractableWater::_damping)
            .Field("_spread", &InteractableWater::_spread)
            .Field("_wavePropogationIterations", &InteractableWater::_wavePropogationIterations)
            .Field("_speedMult", &InteractableWater::_speedMult)
            .Field("ForceMultiplier", &InteractableWater::ForceMultiplier)
            .Field("MaxForce", &InteractableWater::MaxForce)
            .Field("_playerCollisionRadiusMult", &InteractableWater::_playerCollisionRadiusMult)
            .Field("NumOfXVertices", &InteractableWater::NumOfXVertices)
            .Field("Width", &InteractableWater::Width)
            .Field("Height", &InteractableWater::Height)
            .Field("WaterMaterial", &InteractableWater::WaterMaterial)
            .Field("_meshRenderer", &InteractableWater::_meshRenderer)
            .Field("_meshFilter", &InteractableWater::_meshFilter)
            .Operation("ResetEdgeCollider", &InteractableWater::ResetEdgeCollider);
    }

    float ForceMultiplier = 0.2f; // splash force per unit a second of the body's vertical speed
    float MaxForce = 5;           // 1 to 50
    int NumOfXVertices = 70;      // columns of the mesh, 2 to 500
    float Width = 10;
    float Height = 4;
    MeshMaterial WaterMaterial;

    void Awake() override;
    void Start() override;
    void FixedUpdate(float dt) override;

    /// Sets `force` as the velocity of every surface point within the splash circle of the collider: its
    /// half-width times `_playerCollisionRadiusMult` around its position.
    void Splash(const Collider& collisions, float force);
    /// Builds the strip mesh: NumOfXVertices columns, the bottom row then the top, and hands it to the
    /// mesh filter and the material to the renderer.
    void GenerateMesh();
    /// Lays the edge collider along the resting surface, from the first top vertex to the last.
    void ResetEdgeCollider();
    /// True when the squared distance between the points is at most the squared radius.
    static bool IsPointInsideCircle(Vec2 point, Vec2 center, float radius);

    const std::vector<WaterPoint>& WaterPoints() const { return _waterPoints; }
    const Mesh* GetMesh() const { return _mesh.get(); }

private:
    void CreateWaterPoints();
    void ClampTuning();
    void SpringPass(float dt);
    void SpreadPass(float dt);
    void DrawOutlines(DebugDraw& draw) const override;

    // Springs
    float _springConstant = 1.4f; // pull back to the rest height
    float _damping = 1.1f;
    float _spread = 6.5f;                     // coupling between neighbours
    int _wavePropogationIterations = 8;       // spreading passes a step, 1 to 10
    float _speedMult = 5.5f;                  // time scale of the whole surface, 0 to 20
    float _playerCollisionRadiusMult = 4.15f; // splash radius per unit of a body's half-width, 1 to 10

    std::shared_ptr<Mesh> _mesh;
    Ref<MeshRenderer> _meshRenderer; // the object's own when not set
    Ref<MeshFilter> _meshFilter;     // the object's own when not set
    std::vector<Vec3> _vertices;     // local units
    std::vector<int> _topVerticesIndex;
    Ref<EdgeCollider> _coll;
    std::vector<WaterPoint> _waterPoints;
};

} // namespace ff
