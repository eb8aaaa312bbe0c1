/*
 * Builds the character once, in Awake, as one child object with an image for each visible part,
 * taking positions, sprites and sizes from the atlas and scaling them by unitSize.
 */
#include "game/ui/SkinPreview.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace ff {

void SkinPreview::Awake() {
    const auto* atlas = GetWorld().FindSystem<SpriteAtlas>();
    const CharacterParts* parts = atlas->FindCharacter(character);
    if (!parts) {
        log::Error("'{}': no character '{}' in the atlases", GetObject().Path(), character);
        return;
    }
    for (const auto& part : parts->parts) {
        if (part.hidden || std::find(hidden.begin(), hidden.end(), part.name) != hidden.end()) continue;
        std::string sprite = part.sprite;
        if (!skin.empty()) {
            std::string variant = character + "@" + skin + "/" + part.name;
            // A skin need not redraw every part: one without a variant keeps its plain sprite.
            if (atlas->Find(variant)) sprite = variant;
        }
        const SpriteFrame* frame = atlas->Find(sprite);
        // An empty frame has to be skipped before the pivot is divided by its size.
        if (!frame || frame->size.x <= 0 || frame->size.y <= 0) continue;
        Object& child = GetWorld().CreateObject(part.name, &GetObject());
        auto& rect = child.Add<UiRect>();
        rect.SetAnchors({0.5f, 0});
        // The pivot becomes a fraction of the frame: (20, 0) in a 40 by 80 frame gives (0.5, 0).
        rect.pivot = frame->pivot / frame->size;
        rect.anchoredPosition = part.position * unitSize;
        rect.size = frame->size * unitSize;
        auto& image = child.Add<Image>();
        image.sprite = sprite;
        image.raycastTarget = false;
        child.SetActive(true);
    }
}

} // namespace ff
