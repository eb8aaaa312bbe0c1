#pragma once

#include "engine/base/math.h"

#include <functional>

namespace ff {

class CanvasGroup;
class UiRect;
class World;

/// How the HUD's and the menu's full-screen panels come and go: a slide with a fade. Each call first stops a
/// slide of the same panel still under way, so that the latest one wins.
namespace PanelSlide {
/// From `from` to the panel's place with a springy ease, fading in, over `seconds` of game time.
void In(World& world, CanvasGroup& group, UiRect& rect, Vec2 from, float seconds);
/// From its place to `to`, fading out; once faded the panel is deactivated and `done` runs.
void Out(World& world, CanvasGroup& group, UiRect& rect, Vec2 to, float seconds,
         std::function<void()> done = {});
} // namespace PanelSlide

} // namespace ff
