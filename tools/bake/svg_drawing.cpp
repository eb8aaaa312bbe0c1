/*
 * Loads an SVG through librsvg and renders all of it, or one element, into cairo surfaces that
 * become Images. The constructor fixes the resolution and the stylesheet, then settles the pixel
 * size and the user-to-pixel mapping that the const methods share. To cut out an element, measure
 * it first and pass the resulting rectangle to the element renderer. Failures reported by librsvg
 * are rethrown as BakeError with the library's message.
 */
#include "svg_drawing.h"

#include "bake_error.h"

#include <cmath>
#include <librsvg/rsvg.h>

namespace ff::bake {
namespace {

/// Takes the message out of a GLib error and frees it.
std::string Consume(GError* error) {
    std::string message = error ? error->message : "unknown failure";
    if (error) g_error_free(error);
    return message;
}

// Owns a surface and its drawing context for one render, also when that render throws. The surface
// must stay declared first, because members are initialized in that order and the context is
// created from it.
struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr(cairo_create(surface)) {
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

} // namespace

void SvgDrawing::HandleRelease::operator()(RsvgHandle* released) const { g_object_unref(released); }

SvgDrawing::SvgDrawing(const std::filesystem::path& file_, const std::string& text,
                       const std::string& stylesheet, const std::filesystem::path& stylesheetFile)
    : file(file_) {
    GError* error = nullptr;
    handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) throw BakeError(file, "cannot be read as SVG: " + Consume(error));
    rsvg_handle_set_dpi(handle.get(), 96); // so that px, pt and mm keep their usual sizes
    if (!stylesheet.empty() &&
        !rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(stylesheet.data()),
                                    stylesheet.size(), &error))
        throw BakeError(stylesheetFile, "cannot be read as CSS: " + Consume(error));
    // Comes after the resolution is set, since a size in physical units depends on it: 25.4mm is
    // 96 pixels at 96 dpi.
    ReadSize();
}

void SvgDrawing::ReadSize() {
    gdouble pixelWidth = 0, pixelHeight = 0;
    // Fails for sizes that depend on a container, such as width="100%".
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &pixelWidth, &pixelHeight))
        throw BakeError(file, "has no size in pixels: give the root <svg> a width and a height");
    width = static_cast<int>(std::ceil(pixelWidth));
    height = static_cast<int>(std::ceil(pixelHeight));
    if (width <= 0 || height <= 0) throw BakeError(file, "has an empty size");
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    // Without a usable viewBox the defaults stay, origin (0, 0) and scale (1, 1), so a user unit
    // is a pixel. The test also keeps zero out of the divisions.
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        viewOrigin = Vec2(viewBox.x, viewBox.y);
        pixelsPerUser = Vec2(pixelWidth / viewBox.width, pixelHeight / viewBox.height);
    }
}

// With viewBox "10 20 50 40" drawn at 100 by 80 pixels the scale is (2, 2), so user point (15, 30)
// becomes pixel (10, 20).
Vec2 SvgDrawing::ToPixels(Vec2 user) const { return (user - viewOrigin) * pixelsPerUser; }

Image SvgDrawing::RenderWhole() const {
    Canvas canvas(width, height);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), canvas.cr, &viewport, &error))
        throw BakeError(file, "cannot be drawn: " + Consume(error));
    return Image::FromCairo(canvas.surface);
}

PixelRect SvgDrawing::InkBounds(const std::string& id) const {
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    std::string selector = "#" + id;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), selector.c_str(), &viewport, &ink, &logical,
                                            &error))
        throw BakeError(file, "cannot measure '" + id + "': " + Consume(error));
    // An element that inks nothing is no error: the caller gets a rectangle whose Empty() is true.
    if (ink.width <= 0 || ink.height <= 0) return {};
    // Both edges are rounded outward, not the width: ink from 0.6 to 3.2 is 2.6 wide but touches 4
    // pixels, 0 to 3. A bare cast would also round negative edges the wrong way.
    int left = static_cast<int>(std::floor(ink.x)), top = static_cast<int>(std::floor(ink.y));
    int right = static_cast<int>(std::ceil(ink.x + ink.width));
    int bottom = static_cast<int>(std::ceil(ink.y + ink.height));
    return {left, top, right - left, bottom - top};
}

Image SvgDrawing::RenderElement(const std::string& id, const PixelRect& bounds) const {
    Canvas canvas(bounds.width, bounds.height);
    // Shifts the whole drawing so that the corner of `bounds` lands on the canvas's (0, 0): with
    // bounds.x = 30, document column 30 becomes column 0. The viewport keeps the full document
    // size, so the scale matches RenderWhole().
    RsvgRectangle viewport{static_cast<double>(-bounds.x), static_cast<double>(-bounds.y),
                           static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    std::string selector = "#" + id;
    if (!rsvg_handle_render_layer(handle.get(), canvas.cr, selector.c_str(), &viewport, &error))
        throw BakeError(file, "cannot draw '" + id + "': " + Consume(error));
    return Image::FromCairo(canvas.surface);
}

} // namespace ff::bake
