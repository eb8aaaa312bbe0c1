#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <tuple>
#include <vector>

namespace ff {

class SpriteAtlas;
struct SpriteFrame;

/// What a drawable needs to emit its triangles.
struct DrawContext {
    DrawList& list;
    const SpriteAtlas& atlas;
    Rect view; // world rectangle in sight
    /// A sprite frame placed by a world matrix (the frame's pivot at the matrix origin). A bend shifts its
    /// top that many of its own units sideways along a curve that leaves everything at or below the pivot in
    /// place.
    void Frame(const SpriteFrame& frame, const struct Affine& matrix, Colour colour, bool flipX = false,
               float flash = 0, float bend = 0);
    /// The part `source` of a frame (units from its pivot, y up) stretched over `target` (the same units,
    /// placed by the matrix). Its uvs stay half a texel inside the part, so that pieces laid edge to edge
    /// (terrain cells, repeated backdrops) never blend in the transparent border around them.
    void FramePart(const SpriteFrame& frame, const struct Affine& matrix, Colour colour, const Rect& source,
                   const Rect& target);
    /// The frame's whole picture in the FramePart units.
    static Rect Bounds(const SpriteFrame& frame);
};

/// Anything that draws into the world: sprites, terrain, backdrops, particles.
class Drawable : public Component {
public:
    virtual void Emit(DrawContext& context) const = 0;
    virtual int SortingLayer() const { return 0; }
    virtual int Order() const { return 0; }
    void OnEnable() override;
    void OnDisable() override;
};

/// Collects the drawables in view, sorts them by layer and order and fills the frame's draw list.
class SceneRenderer : public WorldSystem {
public:
    explicit SceneRenderer(World& owner) : world(owner) {}
    void Register(Drawable& drawable) { drawables.push_back(&drawable); }
    void Unregister(Drawable& drawable) { std::erase(drawables, &drawable); }
    /// The world as the camera sees it at this aspect ratio (width / height).
    void Fill(DrawList& list, float aspect, bool outlines) const;

private:
    World& world;
    std::vector<Drawable*> drawables;
    struct Placed {
        int layer, order;
        size_t index; // where it came in the list: equals keep it (a stable sort would allocate)
        const Drawable* drawable;
        bool operator<(const Placed& o) const {
            return std::tie(layer, order, index) < std::tie(o.layer, o.order, o.index);
        }
    };
    mutable std::vector<Placed> sorted; // kept from frame to frame for its storage
};

} // namespace ff
