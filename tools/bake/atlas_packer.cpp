/*
 * Places rectangles on pages by trial. Pack offers whatever remains to each size from PageSizes,
 * smallest first, and PackPage runs stb_rect_pack on one such page. A trial fills a copy of the
 * result, so a size that proves too small leaves no trace. Rectangles go by their index in the
 * caller's list throughout, which is how places come out in input order.
 */
#include "atlas_packer.h"

#include "stb_rect_pack.h"

#include <numeric>
#include <stdexcept>

namespace ff::bake {
namespace {

constexpr int SmallestSide = 64;

/// Packs `which` on a page of `size`. Returns the indices that did not fit.
std::vector<int> PackPage(const std::vector<PackSize>& sizes, const std::vector<int>& which, PackSize size,
                          int page, PackResult& result) {
    // One node per pixel of width keeps stb_rect_pack from rounding widths up. The context points
    // into this vector, so it must live until packing is done.
    std::vector<stbrp_node> nodes(size.width);
    stbrp_context context;
    stbrp_init_target(&context, size.width, size.height, nodes.data(), static_cast<int>(nodes.size()));
    std::vector<stbrp_rect> rects(which.size());
    for (size_t i = 0; i < which.size(); ++i) {
        // The id carries the index into `sizes`, since on later pages `which` is only a subset.
        rects[i].id = which[i];
        rects[i].w = sizes[which[i]].width;
        rects[i].h = sizes[which[i]].height;
    }
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    std::vector<int> left;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) {
            left.push_back(rect.id);
            continue;
        }
        result.places[rect.id] = {page, rect.x, rect.y};
    }
    return left;
}

} // namespace

std::vector<PackSize> AtlasPacker::PageSizes() const {
    std::vector<PackSize> pageSizes;
    // For a largest side of 256 this gives 64x64, 128x64, 128x128, 256x128 and 256x256.
    for (int side = SmallestSide; side < largestSide; side *= 2) {
        pageSizes.push_back({side, side});
        pageSizes.push_back({side * 2, side});
    }
    pageSizes.push_back({largestSide, largestSide});
    return pageSizes;
}

PackResult AtlasPacker::Pack(const std::vector<PackSize>& sizes) const {
    PackResult result;
    result.places.resize(sizes.size());
    std::vector<int> remaining(sizes.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    while (!remaining.empty()) {
        int page = static_cast<int>(result.pages.size());
        for (PackSize pageSize : PageSizes()) {
            PackResult trial = result;
            std::vector<int> left = PackPage(sizes, remaining, pageSize, page, trial);
            bool last = pageSize.width == largestSide && pageSize.height == largestSide;
            if (!left.empty() && !last) continue;
            // Nothing placed even on the largest page means nothing ever will be, and the outer
            // loop would not end.
            if (left.size() == remaining.size())
                throw std::invalid_argument("a rectangle is larger than a page");
            result = std::move(trial);
            result.pages.push_back(pageSize);
            remaining = std::move(left);
            break;
        }
    }
    return result;
}

} // namespace ff::bake
