#pragma once

#include "engine/base/math.h"
#include "engine/scene/world.h"

#include <map>
#include <string>
#include <vector>

namespace ff {

/// One baked sprite: where it lies on its page and where its pivot is.
struct SpriteFrame {
    int texture = -1; // index into SpriteAtlas::Pages()
    Vec2 uvMin{0, 0}, uvMax{0, 0};
    Vec2 size{0, 0};  // world units
    Vec2 pivot{0, 0}; // world units from the sprite's bottom-left
    Vec2 texel{0, 0}; // one pixel of its page, in uv
};

/// A character drawing cut into parts: each part's sprite and where its pivot sits relative to the origin.
struct CharacterParts {
    struct Part {
        std::string name;
        std::string sprite;
        Vec2 position;       // world units from the character's origin, y up
        bool hidden = false; // a prop that only some clips show
    };
    std::vector<Part> parts;
};

/// Every baked atlas, read once: sprite names to frames. Sprites are named by their art path.
class SpriteAtlas : public WorldSystem {
public:
    /// Loads the atlases that `atlas/atlases.yaml` lists (or the given list); missing ones are reported.
    void Load(World& world, const std::vector<std::string>& atlasNames);
    const SpriteFrame* Find(const std::string& name) const;
    const CharacterParts* FindCharacter(const std::string& name) const;
    const std::vector<std::string>& Pages() const { return pages; }
    const std::map<std::string, SpriteFrame>& Sprites() const { return sprites; }

private:
    std::map<std::string, SpriteFrame> sprites;
    std::map<std::string, CharacterParts> characters;
    std::vector<std::string> pages;
};

} // namespace ff
