#pragma once

#include "engine/base/math.h"
#include "image.h"

#include <string>
#include <vector>

namespace ff::bake {

/// One picture for the atlas. `pivot` counts pixels from the image's top-left corner.
struct Sprite {
    std::string name;
    Image image;
    Vec2 pivot{0, 0};
};

/// A part of a character: which sprite draws it and the document pixel it turns about.
struct CharacterPart {
    std::string name;
    std::string sprite;
    Vec2 pivot{0, 0};
    bool hidden = false;
};

/// A character drawing cut into parts, listed in drawing order. `origin` is in document pixels.
struct Character {
    std::string name;
    Vec2 origin{0, 0};
    std::vector<CharacterPart> parts;
};

struct AtlasContent {
    std::vector<Sprite> sprites;
    std::vector<Character> characters;
};

} // namespace ff::bake
