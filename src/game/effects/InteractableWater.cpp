/*
 * Simulates a water surface as a row of springs and shows it as a two-row strip mesh. Awake clamps
 * the tuning, then Start builds the mesh and makes one spring per top vertex, so spring i,
 * _topVerticesIndex[i] and column i belong together. A fixed step moves the springs, spreads their
 * velocities and then uploads _vertices. Splash writes only velocities, so its effect shows from
 * the next step on.
 */
#include "game/effects/InteractableWater.h"

#include "engine/base/debug_draw.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace ff {

namespace {
constexpr int MinColumns = 2, MaxColumns = 500;
constexpr int MinIterations = 1, MaxIterations = 10;
constexpr float MaxSpeedMult = 20;
constexpr float MinForce = 1, MaxForceLimit = 50;
constexpr float MinRadiusMult = 1, MaxRadiusMult = 10;
const Colour SurfaceOutline = Colour::FromHex(0x4fc3f7);
} // namespace

void InteractableWater::Awake() { ClampTuning(); }

// The tuning's ranges keep the mesh buildable (one column would divide by zero) and the springs stable.
void InteractableWater::ClampTuning() {
    NumOfXVertices = std::clamp(NumOfXVertices, MinColumns, MaxColumns);
    _wavePropogationIterations = std::clamp(_wavePropogationIterations, MinIterations, MaxIterations);
    _speedMult = std::clamp(_speedMult, 0.0f, MaxSpeedMult);
    MaxForce = std::clamp(MaxForce, MinForce, MaxForceLimit);
    _playerCollisionRadiusMult = std::clamp(_playerCollisionRadiusMult, MinRadiusMult, MaxRadiusMult);
}

void InteractableWater::Start() {
    _coll = GetObject().Get<EdgeCollider>();
    GenerateMesh();
    CreateWaterPoints();
    // A template that leaves the trigger line's points out gets it laid along the surface of its own size.
    if (EdgeCollider* edge = _coll.Get(); edge && edge->points.size() < 2) ResetEdgeCollider();
}

void InteractableWater::GenerateMesh() {
    const int n = NumOfXVertices;
    _mesh = std::make_shared<Mesh>();
    _vertices.assign(static_cast<size_t>(n) * NUM_OF_Y_VERTICES, Vec3(0, 0, 0));
    _topVerticesIndex.assign(static_cast<size_t>(n), 0);
    for (int row = 0; row < NUM_OF_Y_VERTICES; ++row)
        for (int column = 0; column < n; ++column) {
            // With n = 70, Width = 10 and Height = 4, column 0 lies at x = -5 and column 69 at 5;
            // row 0 is at y = -2 and row 1 at 2.
            float x = static_cast<float>(column) / static_cast<float>(n - 1) * Width - Width / 2;
            float y = static_cast<float>(row) * Height - Height / 2;
            _vertices[static_cast<size_t>(row) * n + column] = Vec3(x, y, 0);
            if (row == 1) _topVerticesIndex[static_cast<size_t>(column)] = column + n;
        }
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(6 * n - 6));
    // Two triangles a cell, wound the same way: with n = 70, cell 0 gives 0, 70, 1 and 1, 70, 71.
    for (int c = 0; c < n - 1; ++c)
        for (int index : {c, c + n, c + 1, c + 1, c + n, c + n + 1}) triangles.push_back(index);
    std::vector<Vec2> uvs;
    uvs.reserve(_vertices.size());
    // Adding half the size moves the origin to the lower left corner: in a 10 by 4 rectangle (-5,
    // -2) becomes (0, 0) and (5, 2) becomes (1, 1).
    for (const Vec3& v : _vertices)
        uvs.push_back((Vec2(v.x, v.y) + Vec2(Width, Height) / 2.0f) / Vec2(Width, Height));

    if (!_meshRenderer) _meshRenderer = GetObject().Get<MeshRenderer>();
    if (!_meshFilter) _meshFilter = GetObject().Get<MeshFilter>();
    _meshRenderer->material = WaterMaterial;
    _mesh->SetVertices(_vertices);
    _mesh->SetTriangles(triangles);
    _mesh->SetUvs(uvs);
    _mesh->RecalculateNormals();
    _mesh->RecalculateBounds();
    _meshFilter->SetMesh(_mesh);
}

void InteractableWater::CreateWaterPoints() {
    _waterPoints.clear();
    for (int index : _topVerticesIndex) {
        float height = _vertices[static_cast<size_t>(index)].y;
        _waterPoints.push_back({0, height, height});
    }
}

void InteractableWater::ResetEdgeCollider() {
    EdgeCollider& edge = *_coll;
    if (_topVerticesIndex.empty()) return;
    const Vec3& first = _vertices[static_cast<size_t>(_topVerticesIndex.front())];
    const Vec3& last = _vertices[static_cast<size_t>(_topVerticesIndex.back())];
    // SpringPass leaves both end vertices at their starting height, so the line lies at rest level
    // even when this is called in mid-wave.
    edge.points = {{first.x, first.y}, {last.x, last.y}};
    edge.offset = {0, 0};
    edge.Refresh();
}

void InteractableWater::FixedUpdate(float dt) {
    if (!_mesh) return;
    SpringPass(dt);
    for (int pass = 0; pass < _wavePropogationIterations; ++pass) SpreadPass(dt);
    _mesh->SetVertices(_vertices);
}

// The end points never move. Position and velocity both change from this step's starting values.
void InteractableWater::SpringPass(float dt) {
    float step = _speedMult * dt;
    for (size_t i = 1; i + 1 < _waterPoints.size(); ++i) {
        WaterPoint& point = _waterPoints[i];
        // Both are saved because the velocity line needs the height from before the move. With the
        // default tuning and dt = 0.02, step is 0.11: a point at rest height 2 with velocity 5
        // moves to 2.55 and slows to 4.395 by damping alone.
        float old = point.pos, v = point.velocity;
        point.pos = old + v * step;
        _vertices[static_cast<size_t>(_topVerticesIndex[i])].y = point.pos;
        point.velocity = v + (-_springConstant * (old - point.targetHeight) - _damping * v) * step;
    }
}

// Neighbours pull on each other's velocity only; the end points take velocity but are never moved by it.
void InteractableWater::SpreadPass(float dt) {
    // Heights stay fixed during spreading, so repeated passes in one step add equal amounts. With
    // the defaults and dt = 0.02, s is 0.715, and 8 passes add 5.72 times the height difference.
    float s = _spread * _speedMult * dt;
    for (size_t i = 1; i + 1 < _waterPoints.size(); ++i) {
        float pos = _waterPoints[i].pos;
        _waterPoints[i - 1].velocity += s * (pos - _waterPoints[i - 1].pos);
        _waterPoints[i + 1].velocity += s * (pos - _waterPoints[i + 1].pos);
    }
}

void InteractableWater::Splash(const Collider& collisions, float force) {
    // A collider 1 unit wide gives 0.5 x 4.15 = 2.075 units with the default multiplier.
    float radius = collisions.Bounds().Size().x / 2 * _playerCollisionRadiusMult;
    Vec2 centre = collisions.GetObject().Position();
    const Affine& matrix = GetObject().WorldMatrix();
    for (size_t i = 0; i < _waterPoints.size(); ++i) {
        const Vec3& top = _vertices[static_cast<size_t>(_topVerticesIndex[i])];
        // The test uses the surface as it stands now, in world space like the centre. The force
        // replaces a point's velocity instead of adding to it, so overlapping splashes do not
        // build up.
        if (IsPointInsideCircle(matrix.Apply({top.x, top.y}), centre, radius))
            _waterPoints[i].velocity = force;
    }
}

bool InteractableWater::IsPointInsideCircle(Vec2 point, Vec2 center, float radius) {
    Vec2 d = point - center;
    return d.x * d.x + d.y * d.y <= radius * radius;
}

void InteractableWater::DrawOutlines(DebugDraw& draw) const {
    const Affine& matrix = GetObject().WorldMatrix();
    for (size_t i = 1; i < _topVerticesIndex.size(); ++i) {
        const Vec3& a = _vertices[static_cast<size_t>(_topVerticesIndex[i - 1])];
        const Vec3& b = _vertices[static_cast<size_t>(_topVerticesIndex[i])];
        draw.Line(matrix.Apply({a.x, a.y}), matrix.Apply({b.x, b.y}), SurfaceOutline);
    }
}

} // namespace ff
