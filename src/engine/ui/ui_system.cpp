/*
 * Lays out the tree of elements under each canvas, and walks it either to draw or to find what
 * lies under a point. Both uses share one recursive walk, which carries alpha, pointer blocking
 * and the clip down from parent to child, so what is drawn and what is pressed follow the same
 * layout. Canvases are visited in sorting order, lowest first. A single element's box is found the
 * other way, by climbing to its canvas, with the same placing helpers.
 */
#include "engine/ui/ui_system.h"

#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace ff {

namespace {
constexpr const char* FontFile = "atlas/quicksand.yaml";
constexpr float NarrowLayoutWidth = UiSystem::LayoutHeight * UiSystem::NarrowestAspect; // 1440

/// Places a child element inside its parent's box.
UiBox Child(const UiBox& parent, const Rect& within, const UiRect& rect, Vec2 scale) {
    UiBox box;
    box.rect = rect.Place(within);
    Vec2 pivot = rect.PivotPoint(within);
    box.scale = parent.scale * scale;
    // Picks the offset that keeps the pivot where the parent puts it. With an unscaled parent,
    // pivot 100 and scale 2, the offset is -100: 100 stays at 100 and 110 goes to 120.
    box.offset = parent.ToCanvas(pivot) - box.scale * pivot;
    return box;
}

bool TakesPointers(const Object& object) {
    for (auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->raycastTarget)
            return true;
        if (dynamic_cast<const PointerReceiver*>(component.get())) return true;
    }
    return false;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    // Rectangles that do not meet give an empty one rather than an inverted one: 0 to 10 and 20 to
    // 30 give 20 to 20.
    return Rect{glm::max(a->min, b.min), glm::max(glm::max(a->min, b.min), glm::min(a->max, b.max))};
}
} // namespace

void UiDraw::Quad(int texture, Rect area, Vec2 uvLow, Vec2 uvHigh, Colour colour) {
    if (clip) {
        Rect cut{glm::max(area.min, clip->min), glm::min(area.max, clip->max)};
        if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return;
        // Keeps the divisions below from dividing by zero on a flat quad.
        Vec2 size = glm::max(area.Size(), Vec2(1e-6f));
        // The uvs shrink in step with the quad: cutting the left quarter off moves the low u a
        // quarter of the way along. This needs the uncut `area`, so that is replaced only
        // afterwards.
        Vec2 low = uvLow + (uvHigh - uvLow) * ((cut.min - area.min) / size);
        Vec2 high = uvLow + (uvHigh - uvLow) * ((cut.max - area.min) / size);
        area = cut;
        uvLow = low;
        uvHigh = high;
    }
    Vec2 corners[4] = {Overlay(area.min), Overlay({area.max.x, area.min.y}), Overlay(area.max),
                       Overlay({area.min.x, area.max.y})};
    Vec2 uvs[4] = {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}};
    list.Quad(list.overlay, texture, corners, uvs, colour);
}

void UiDraw::Triangle(int texture, const Vec2 corners[3], const Vec2 uvs[3], Colour colour) {
    DrawBatch& batch = list.BatchFor(list.overlay, texture);
    // The batch may already hold vertices, so the indices count on from its present end.
    int base = static_cast<int>(batch.vertices.size());
    for (int i = 0; i < 3; ++i) {
        batch.vertices.push_back({Overlay(corners[i]), uvs[i], colour});
        batch.indices.push_back(base + i);
    }
}

// What a walk carries down the tree. Either `draw` is set, or `point` and `hits` together; the
// rest is inherited from the elements above.
struct UiSystem::Visit {
    UiDraw* draw = nullptr;               // drawing, or
    std::optional<Vec2> point;            // finding what lies under this point
    std::vector<Object*>* hits = nullptr; // in drawing order
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

UiSystem::UiSystem(World& owner) : world(owner) {}
UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}
void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases, &canvas); }

void UiSystem::SetScreen(Vec2 pixels) {
    // An empty size is ignored and the last one kept, since the layout divides by both sides.
    if (pixels.x > 0 && pixels.y > 0) screen = pixels;
}

Vec2 UiSystem::LayoutSize() const {
    float aspect = screen.x / screen.y;
    // A square screen has aspect 1, below 4:3, so it becomes 1440 by 1440; at 16:9 the result is
    // 1920 by 1080.
    if (aspect >= NarrowestAspect) return {LayoutHeight * aspect, LayoutHeight};
    return {NarrowLayoutWidth, NarrowLayoutWidth / aspect};
}

Vec2 UiSystem::ScreenToLayout(Vec2 pixel) const {
    // One factor serves both axes because the layout has the screen's shape. On a 3840x2160 screen
    // it is 0.5, and the bottom pixel row edge, 2160, maps to y 0.
    float perPixel = LayoutSize().y / screen.y;
    return {pixel.x * perPixel, (screen.y - pixel.y) * perPixel};
}

Vec2 UiSystem::LayoutToScreen(Vec2 layout) const {
    float perUnit = screen.y / LayoutSize().y;
    return {layout.x * perUnit, screen.y - layout.y * perUnit};
}

Rect UiSystem::SafeArea(const Canvas& canvas) const {
    Vec2 size = LayoutSize();
    // At 3:1 the layout is 3240 wide; the area is held to 2520 and starts 360 from the left,
    // before margins.
    float width = std::min(size.x, size.y * WidestAspect);
    float left = (size.x - width) / 2;
    Vec2 margin = canvas.safeMargin;
    return {{left + margin.x, margin.y}, {left + width - margin.x, size.y - margin.y}};
}

std::optional<UiBox> UiSystem::Box(const Object& element) const {
    // A canvas ends the climb with the whole screen, unscaled. An ancestor without a `UiRect` on
    // the way there breaks the chain and gives nullopt.
    if (element.Get<Canvas>()) return UiBox{{{0, 0}, LayoutSize()}, {1, 1}, {0, 0}};
    const auto* rect = element.Get<UiRect>();
    const Object* parent = element.Parent();
    if (!rect || !parent) return std::nullopt;
    auto parentBox = Box(*parent);
    if (!parentBox) return std::nullopt;
    return Child(*parentBox, Within(*parent, *parentBox, *rect), *rect, element.LocalScale());
}

Rect UiSystem::Within(const Object& parent, const UiBox& parentBox, const UiRect& rect) const {
    const auto* canvas = parent.Get<Canvas>();
    if (!rect.fullScreen) return canvas ? SafeArea(*canvas) : parentBox.rect;
    // A parent scaled to 0 cannot be mapped back from the canvas, so its own rectangle has to do.
    if (canvas || parentBox.Hidden()) return parentBox.rect;
    // However deep, a full-screen element (a veil, a dim) covers the whole screen: the screen's corners in
    // its parent's units, so that neither the safe area's margins nor a panel sliding under it show.
    Vec2 a = parentBox.FromCanvas({0, 0}), b = parentBox.FromCanvas(LayoutSize());
    return {glm::min(a, b), glm::max(a, b)};
}

float UiSystem::Alpha(const Object& element) {
    float alpha = 1;
    for (const Object* at = &element; at; at = at->Parent())
        if (auto* group = at->Get<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    return alpha;
}

bool UiSystem::Interactable(const Object& element) {
    for (const Object* at = &element; at; at = at->Parent())
        if (auto* group = at->Get<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    return true;
}

const Font* UiSystem::GetFont() const {
    if (!fontRead) {
        // Set before the attempt, so a missing or broken file is read and logged once rather than
        // every frame.
        fontRead = true;
        if (auto yaml = world.ReadAsset(FontFile)) {
            try {
                font = std::make_unique<Font>(Font::Parse(*yaml, FontFile));
            } catch (const DataError& bad) {
                log::Error("{}", bad.what());
            }
        } else {
            log::Warning("{} is missing: the interface draws no text", FontFile);
        }
    }
    return font.get();
}

std::vector<const Canvas*> UiSystem::Sorted() const {
    std::vector<const Canvas*> sorted;
    for (const Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled()) sorted.push_back(canvas);
    // Stable, so canvases of equal order keep the order they were registered in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

// Handles the object before its children, so children draw over their parent and later siblings
// over earlier ones; hits are gathered in that same order. `box` must be the object's own box.
void UiSystem::Walk(const Object& object, const UiBox& box, const Canvas& canvas, Visit& visit) const {
    // Changes go into a copy, so a group or a scroll view affects its own subtree and not its
    // siblings.
    Visit own = visit;
    if (auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        own.alpha *= group->alpha;
        own.blocks = own.blocks && group->blocksPointers;
    }
    bool isCanvas = &object == &canvas.GetObject();
    if (!isCanvas && !box.Hidden()) {
        if (own.draw && own.alpha > 0) {
            // The draw state is shared by the whole walk, so the clip left by the previous element
            // must be replaced each time.
            own.draw->clip = own.clip;
            for (auto& component : object.Components())
                if (auto* graphic = dynamic_cast<const Graphic*>(component.get());
                    graphic && graphic->Enabled())
                    graphic->Emit(*own.draw, box, own.alpha);
        }
        if (own.point && own.blocks && TakesPointers(object)) {
            Rect placed = box.Placed();
            // The `UiRect` is there because the loop below skips children without one, and a
            // canvas does not get this far. The margin is added after scaling, so it is in canvas
            // units.
            float margin = object.Get<UiRect>()->hitMargin;
            placed.min -= Vec2(margin);
            placed.max += Vec2(margin);
            if (placed.Contains(*own.point) && (!own.clip || own.clip->Contains(*own.point)))
                own.hits->push_back(const_cast<Object*>(&object));
        }
    }
    if (box.Hidden()) return; // nothing below a scale of 0 shows or takes pointers
    // Set after the object's own drawing and hit test: a scroll view clips its descendants but not
    // itself. Nested views narrow the clip further.
    if (auto* scroll = object.Get<ScrollView>(); scroll && scroll->Enabled())
        own.clip = Intersect(own.clip, box.Placed());
    for (const Object* child : object.Children()) {
        // A nested canvas is left out here because it is walked from the sorted list once
        // registered.
        if (!child->ActiveInHierarchy() || child->Get<Canvas>()) continue;
        const auto* rect = child->Get<UiRect>();
        // Without a rectangle there is nothing to lay out in, so the whole subtree is passed over.
        if (!rect) continue;
        Walk(*child, Child(box, Within(object, box, *rect), *rect, child->LocalScale()), canvas, own);
    }
}

std::vector<Object*> UiSystem::Raycast(Vec2 point) const {
    std::vector<Object*> hits;
    for (const Canvas* canvas : Sorted()) {
        Visit visit;
        visit.point = point;
        visit.hits = &hits;
        // The box has a value here, since an object holding a canvas gets one straight away.
        Walk(canvas->GetObject(), *Box(canvas->GetObject()), *canvas, visit);
    }
    std::reverse(hits.begin(), hits.end()); // front to back
    return hits;
}

void UiSystem::Fill(DrawList& list) const {
    const auto* atlas = world.FindSystem<SpriteAtlas>();
    if (list.textures.empty() && atlas) list.textures = atlas->Pages();
    UiDraw draw{list};
    draw.atlas = atlas;
    draw.font = GetFont();
    if (draw.font) {
        auto page = std::find(list.textures.begin(), list.textures.end(), draw.font->Page());
        // If the page is not in the list yet, this is the index the push below gives it. It must
        // be taken first, as the push may invalidate the iterators.
        draw.fontTexture = static_cast<int>(page - list.textures.begin());
        if (page == list.textures.end()) list.textures.push_back(draw.font->Page());
    }
    Vec2 size = LayoutSize();
    draw.layoutHeight = size.y;
    // The overlay stays 1080 high whatever the layout: a layout 1440 high is scaled by 0.75.
    draw.toOverlay = LayoutHeight / size.y;
    for (const Canvas* canvas : Sorted()) {
        Visit visit;
        visit.draw = &draw;
        Walk(canvas->GetObject(), *Box(canvas->GetObject()), *canvas, visit);
    }
}

} // namespace ff
