/*
 * Runs a panel's slide and fade as two tweens of equal length, one on the rect's anchored position
 * and one on the group's alpha. Both entry points first kill what runs under those two handles,
 * then start a fresh pair. The end of the fade, not of the slide, closes an exit.
 */
#include "game/ui/PanelSlide.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace ff::PanelSlide {
namespace {

TweenSystem& Restart(World& world, CanvasGroup& group, UiRect& rect) {
    auto& tweens = *world.FindSystem<TweenSystem>();
    tweens.Kill(group.SlotHandle());
    tweens.Kill(rect.SlotHandle());
    return tweens;
}

Tween Slide(TweenSystem& tweens, UiRect& rect, Vec2 to, float seconds) {
    UiRect* r = &rect;
    return tweens.To<Vec2>(
        r->SlotHandle(), [r] { return r->anchoredPosition; }, [r](Vec2 p) { r->anchoredPosition = p; }, to,
        seconds);
}

Tween Fade(TweenSystem& tweens, CanvasGroup& group, float to, float seconds) {
    CanvasGroup* g = &group;
    return tweens.To<float>(
        g->SlotHandle(), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, seconds);
}

} // namespace

void In(World& world, CanvasGroup& group, UiRect& rect, Vec2 from, float seconds) {
    TweenSystem& tweens = Restart(world, group, rect);
    // The start state is set outright: an entry that cuts an exit short begins at `from` and alpha
    // 0, not where the panel had got to.
    group.alpha = 0;
    rect.anchoredPosition = from;
    Slide(tweens, rect, Vec2(0, 0), seconds).SetEase(Ease::OutElastic);
    Fade(tweens, group, 1, seconds);
}

void Out(World& world, CanvasGroup& group, UiRect& rect, Vec2 to, float seconds, std::function<void()> done) {
    TweenSystem& tweens = Restart(world, group, rect);
    Slide(tweens, rect, to, seconds).SetEase(Ease::InOutQuint);
    Ref<CanvasGroup> ref = &group;
    Fade(tweens, group, 0, seconds).OnComplete([ref, done = std::move(done)] {
        // Deactivated before `done` runs, so a callback that looks for the active panel no longer
        // finds this one.
        if (CanvasGroup* g = ref.Get()) g->GetObject().SetActive(false);
        if (done) done();
    });
}

} // namespace ff::PanelSlide
