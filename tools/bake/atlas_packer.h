#pragma once

#include <vector>

namespace ff::bake {

struct PackSize {
    int width = 0, height = 0;
};

struct PackPlace {
    int page = 0, x = 0, y = 0;
};

/// Where rectangles go on as few pages as will hold them, each page no larger than the largest size.
struct PackResult {
    std::vector<PackPlace> places; // one for each rectangle, in the order given
    std::vector<PackSize> pages;
};

/// Packs rectangles with a skyline packer. A page is the smallest of a row of sizes, up to `largestSide`
/// square, that holds what remains; what does not fit goes on to the next page. The same input always gives
/// the same places. Every rectangle must fit on a page of `largestSide`.
class AtlasPacker {
public:
    explicit AtlasPacker(int largestSide_) : largestSide(largestSide_) {}
    PackResult Pack(const std::vector<PackSize>& sizes) const;

private:
    std::vector<PackSize> PageSizes() const;

    int largestSide;
};

} // namespace ff::bake
