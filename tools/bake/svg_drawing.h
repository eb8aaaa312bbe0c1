#pragma once

#include "engine/base/math.h"
#include "image.h"

#include <filesystem>
#include <memory>
#include <string>

typedef struct _RsvgHandle RsvgHandle; // NOLINT(bugprone-reserved-identifier): the library names it so

namespace ff::bake {

/// A rectangle of whole pixels: left, top, width, height.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

/// One SVG, loaded and ready to render at one pixel per user unit of its declared size.
/// "Document pixels" count from the top-left corner of the whole drawing.
class SvgDrawing {
public:
    /// Loads `text` (the contents of `file`), styled further by `stylesheet` when it is not empty.
    /// `stylesheetFile` names the stylesheet in error messages. Throws BakeError.
    SvgDrawing(const std::filesystem::path& file, const std::string& text, const std::string& stylesheet = {},
               const std::filesystem::path& stylesheetFile = {});

    int Width() const { return width; }
    int Height() const { return height; }

    /// From the drawing's own coordinates (root user units) to document pixels.
    Vec2 ToPixels(Vec2 user) const;

    Image RenderWhole() const;

    /// The pixels that element `id` inks, stroke included, rounded out to whole pixels.
    PixelRect InkBounds(const std::string& id) const;

    /// Element `id` alone, in its place in the drawing, cut to `bounds`.
    Image RenderElement(const std::string& id, const PixelRect& bounds) const;

private:
    struct HandleRelease {
        void operator()(RsvgHandle* released) const;
    };

    void ReadSize();

    std::filesystem::path file;
    std::unique_ptr<RsvgHandle, HandleRelease> handle;
    int width = 0;
    int height = 0;
    Vec2 viewOrigin{0, 0};
    Vec2 pixelsPerUser{1, 1};
};

} // namespace ff::bake
