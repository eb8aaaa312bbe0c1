#pragma once

#include "engine/base/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ff::bake {

/// One child of the root <svg>, as written.
struct SvgTopElement {
    std::string tag; // without any namespace prefix
    std::string id;  // empty when the element has none
    int line = 0;
    std::optional<Vec2> pivot; // data-pivot, in the drawing's own coordinates
    bool hidden = false;       // data-hidden="true": the part starts out of sight
};

/// What the baker reads from an SVG besides its pixels: the points it is placed and turned by, and its
/// top-level elements in drawing order. Points stay in the drawing's own coordinates (root user units).
struct SvgOutline {
    std::optional<Vec2> pivot;  // root data-pivot
    std::optional<Vec2> origin; // root data-origin
    std::vector<SvgTopElement> elements;
};

/// Reads the outline of `text`, the contents of `file`. Throws BakeError on malformed XML or bad attributes.
SvgOutline ReadSvgOutline(const std::string& text, const std::filesystem::path& file);

/// Reads "x y" (space or comma between). Returns nothing unless it is exactly two finite numbers.
std::optional<Vec2> ParsePoint(const std::string& text);

} // namespace ff::bake
