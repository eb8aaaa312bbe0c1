#pragma once

#include "engine/base/math.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"

#include <memory>
#include <optional>
#include <vector>

namespace ff {

class Canvas;
class Font;
class SpriteAtlas;

/// What an interface graphic needs to emit its triangles into the overlay.
struct UiDraw {
    DrawList& list;
    const SpriteAtlas* atlas = nullptr;
    const Font* font = nullptr;
    int fontTexture = -1;
    float layoutHeight = 1080; // canvas units from the bottom of the screen to the top
    float toOverlay = 1;       // overlay pixels per canvas unit
    std::optional<Rect> clip;  // canvas units; what lies outside is not drawn

    /// The overlay point of a canvas point (the overlay runs from the top-left, y down).
    Vec2 Overlay(Vec2 canvas) const { return {canvas.x * toOverlay, (layoutHeight - canvas.y) * toOverlay}; }
    /// An upright rectangle in canvas units with the uvs of its bottom-left and top-right corners.
    void Quad(int texture, Rect area, Vec2 uvLow, Vec2 uvHigh, Colour colour);
    /// A triangle in canvas units (not clipped).
    void Triangle(int texture, const Vec2 corners[3], const Vec2 uvs[3], Colour colour);
};

/// Lays out, draws and hit-tests the interface. The canvas is 1080 layout units high and as wide as the
/// screen's shape makes it; screens narrower than 4:3 are 1440 units wide and taller instead, so nothing is
/// cut off. Children of a canvas lay out in an area that stops at 21:9 on wider screens and keeps its
/// margin from the edges.
class UiSystem : public WorldSystem {
public:
    static constexpr float LayoutHeight = 1080;
    static constexpr float NarrowestAspect = 4.0f / 3.0f;
    static constexpr float WidestAspect = 21.0f / 9.0f;

    explicit UiSystem(World& owner);
    ~UiSystem() override;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    /// The screen in pixels; the platform sets it whenever the window changes.
    void SetScreen(Vec2 pixels);
    Vec2 Screen() const { return screen; }
    /// The whole screen in canvas units.
    Vec2 LayoutSize() const;
    /// Canvas units (y up) of a screen pixel (y down), and back.
    Vec2 ScreenToLayout(Vec2 pixel) const;
    Vec2 LayoutToScreen(Vec2 layout) const;
    /// Where the children of a canvas lay out: the screen less the margins, at most 21:9 wide.
    Rect SafeArea(const Canvas& canvas) const;

    /// The element's place on the canvas; nullopt for an object outside any canvas.
    std::optional<UiBox> Box(const Object& element) const;
    /// The elements under a canvas point that take pointers, front to back. Hidden (scale 0), inactive and
    /// pass-through (a canvas group that does not block) elements are skipped.
    std::vector<Object*> Raycast(Vec2 point) const;
    /// The product of the canvas groups' alphas above and at the object.
    static float Alpha(const Object& element);
    /// False when a canvas group at or above the object is not interactable.
    static bool Interactable(const Object& element);

    /// The interface's letters, read on first use.
    const Font* GetFont() const;
    /// Appends the interface to the frame's overlay.
    void Fill(DrawList& list) const;

    void SceneUnloading() override {}

private:
    struct Visit;
    void Walk(const Object& object, const UiBox& box, const Canvas& canvas, Visit& visit) const;
    /// The rectangle, in `parent`'s units, that a child with `rect` lays out in.
    Rect Within(const Object& parent, const UiBox& parentBox, const UiRect& rect) const;
    std::vector<const Canvas*> Sorted() const;

    World& world;
    Vec2 screen{1920, 1080};
    std::vector<Canvas*> canvases;
    mutable std::unique_ptr<Font> font;
    mutable bool fontRead = false;
};

} // namespace ff
