/*
 * Builds a character from its atlas description: Awake finds or creates one child object per part
 * and sets its place and draw order, then SetSkin chooses the picture each child shows.
 */
#include "engine/graphics/puppet.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace ff {

void Puppet::Awake() {
    const auto* parts = GetWorld().FindSystem<SpriteAtlas>()->FindCharacter(character);
    if (!parts) {
        log::Error("'{}': no character '{}' in the atlases", GetObject().Path(), character);
        return;
    }
    int index = 0;
    for (auto& part : parts->parts) {
        Object* child = GetObject().Find(part.name);
        // A child that already bears the part's name is reused, and so is its Sprite.
        if (!child) child = &GetWorld().CreateObject(part.name, &GetObject());
        child->SetLocalPosition(part.position);
        if (part.hidden || std::find(hidden.begin(), hidden.end(), part.name) != hidden.end())
            child->SetActive(false);
        auto* sprite = child->Get<Sprite>();
        if (!sprite) sprite = &child->Add<Sprite>();
        sprite->sortingLayer = sortingLayer;
        // Later parts get higher orders: from an order of 5, three parts take 5, 6 and 7.
        sprite->order = order + index++;
    }
    // Comes last because SetSkin works on the children and sprites made above.
    SetSkin(skin);
}

void Puppet::SetSkin(const std::string& skinName) {
    skin = skinName;
    const auto* parts = GetWorld().FindSystem<SpriteAtlas>()->FindCharacter(character);
    if (!parts) return;
    const auto* atlas = GetWorld().FindSystem<SpriteAtlas>();
    for (auto& part : parts->parts) {
        Object* child = GetObject().Find(part.name);
        if (!child) continue;
        std::string name = part.sprite;
        if (!skin.empty()) {
            std::string variant = character + "@" + skin + "/" + part.name;
            // Parts the skin does not redraw keep their plain sprite.
            if (atlas->Find(variant)) name = variant;
        }
        child->Get<Sprite>()->SetSprite(name);
    }
}

} // namespace ff
