// The themes after Fern Valley: their tilesets can draw any ground Fern Valley can, their backdrops find
// every picture, their stretches are dressed in their own things, six to fifteen to a screen, and what should
// move moves.
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/terrain.h"
#include "engine/scene/object.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace ff::test {
namespace {

struct Theme {
    std::string name;  // art folder and tileset
    std::string scene; // its stretch under tests/scenes
};

const Theme themes[] = {
    {"windy-lagoon", "theme-windy-lagoon.yaml"},
    {"cinder-peak", "theme-cinder-peak.yaml"},
    {"glowcap-caves", "theme-glowcap-caves.yaml"},
    {"vorak-keep", "theme-vorak-keep.yaml"},
};

constexpr float ScreenWidth = 20.0f * 16 / 9; // units of a 16:9 view at its default height
constexpr float ScreenStep = 4;               // units between the screens counted

// The terrain cuts each tile by its 64 px cell inside a 96 px drawing, so a tile of another size or with its
// pivot off the centre would overhang wrongly or open seams: each must match Fern Valley's tile of its name.
TEST(Themes, EveryTileOfFernValleyHasADrawingOfTheSameSizeAndPivot) {
    GameWorld game;
    auto& atlas = *game.world.FindSystem<SpriteAtlas>();
    const std::string valley = "fern-valley/terrain/";
    int tiles = 0;
    for (auto& [name, frame] : atlas.Sprites()) {
        if (name.rfind(valley, 0) != 0) continue;
        ++tiles;
        for (auto& theme : themes) {
            std::string own = theme.name + "/terrain/" + name.substr(valley.size());
            const SpriteFrame* drawn = atlas.Find(own);
            if (!drawn) {
                ADD_FAILURE() << own << " is missing";
                continue;
            }
            EXPECT_EQ(drawn->size, frame.size) << own;
            EXPECT_EQ(drawn->pivot, frame.pivot) << own;
        }
    }
    EXPECT_GE(tiles, 23) << "Fern Valley's tiles were not found to compare with";
}

TEST(Themes, TheStretchLoadsCleanWithTheThemesGroundBackdropAndDecorations) {
    for (auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        LogCapture logs;
        GameWorld game;
        game.Load(theme.scene);
        game.Step();
        EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();

        auto terrains = game.world.FindAllByType<Terrain>();
        ASSERT_FALSE(terrains.empty());
        for (Terrain* terrain : terrains) EXPECT_EQ(terrain->tileset, theme.name + "/terrain/");

        // A backdrop layer names its picture by a plain string, so a wrong name only shows as a gap.
        auto layers = game.world.FindAllByType<BackdropLayer>();
        EXPECT_GE(layers.size(), 8u) << "sky, sun, three of clouds and three parallax layers";
        for (BackdropLayer* layer : layers)
            EXPECT_GT(layer->Period(), 0) << layer->GetObject().Name() << " has no baked picture";

        std::set<std::string> kinds;
        for (Sprite* sprite : game.world.FindAllByType<Sprite>()) {
            const std::string& name = sprite->SpriteNameText();
            EXPECT_EQ(name.rfind("fern-valley/", 0), std::string::npos) << "a jungle thing: " << name;
            if (name.rfind(theme.name + "/decor/", 0) == 0) kinds.insert(name);
        }
        EXPECT_GE(kinds.size(), 6u);
    }
}

TEST(Themes, TheirGroundDrawsEveryCellWithTheirOwnTiles) {
    for (auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        GameWorld game;
        game.Load(theme.scene);
        const SpriteAtlas& atlas = *game.world.FindSystem<SpriteAtlas>();
        // A tile the atlas lacks would fall back to another without a word: each one the ground picks is
        // found.
        std::set<std::string> missing;
        for (const Terrain* terrain : game.world.FindAllByType<Terrain>())
            for (int y = 0; y < terrain->Height(); ++y)
                for (int x = 0; x < terrain->Width(); ++x) {
                    if (!terrain->IsSolid(x, y)) continue;
                    std::vector<std::string> tiles = terrain->InnerCornersFor(x, y);
                    tiles.push_back(terrain->TileFor(x, y));
                    for (const std::string& tile : tiles)
                        if (!atlas.Find(terrain->tileset + tile)) missing.insert(tile);
                }
        EXPECT_TRUE(missing.empty()) << "first missing: " << (missing.empty() ? "" : *missing.begin());
    }
}

/// The scene objects drawn from the theme's decorations, counted once each (a decoration's own parts are
/// its children).
std::vector<const Object*> Decorations(const World& world, const Theme& theme) {
    std::string prefix = theme.name + "/decor/";
    std::set<const Object*> found;
    for (const Sprite* sprite : world.FindAllByType<Sprite>()) {
        if (!sprite->SpriteNameText().starts_with(prefix)) continue;
        const Object* object = &sprite->GetObject();
        // A part (a glow, a flame) belongs to the decoration it hangs under.
        while (object->Parent()) object = object->Parent();
        found.insert(object);
    }
    return {found.begin(), found.end()};
}

TEST(Themes, EachScreenOfTheirStretchHoldsSixToFifteenDecorations) {
    for (auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        GameWorld game;
        game.Load(theme.scene);
        std::vector<const Object*> decorations = Decorations(game.world, theme);
        ASSERT_FALSE(decorations.empty());
        float first = decorations.front()->Position().x, last = first;
        for (const Object* decoration : decorations) {
            first = std::min(first, decoration->Position().x);
            last = std::max(last, decoration->Position().x);
        }
        for (float left = first; left + ScreenWidth <= last + 1; left += ScreenStep) {
            long count = std::count_if(decorations.begin(), decorations.end(), [&](const Object* decoration) {
                float x = decoration->Position().x;
                return x >= left && x < left + ScreenWidth;
            });
            EXPECT_GE(count, 6) << "the screen from x = " << left;
            EXPECT_LE(count, 15) << "the screen from x = " << left;
        }
    }
}

// Each moving decoration's clip or sway names a child; a name that does not match leaves it still.
TEST(Themes, SmokeRisesEmbersPulseAndThePennantFlaps) {
    struct Mover {
        std::string theme, object, child;
    };
    const Mover movers[] = {
        {"cinder-peak", "Vent", "Puff1"},     {"cinder-peak", "EmberRocks", "Glow"},
        {"cinder-peak", "FireLily", "Glow"},  {"windy-lagoon", "Pennant", "Flag"},
        {"glowcap-caves", "Glowcap", "Glow"}, {"glowcap-caves", "Crystals", "Glow"},
        {"vorak-keep", "Torch", "Flame"},     {"vorak-keep", "Brazier", "FlameLeft"},
    };
    for (auto& mover : movers) {
        SCOPED_TRACE(mover.object + "/" + mover.child);
        GameWorld game;
        game.Load("theme-" + mover.theme + ".yaml");
        game.Step();
        Object* root = nullptr;
        for (auto& object : game.world.Objects())
            if (object->Name() == mover.object) root = object.get();
        ASSERT_TRUE(root);
        Object* part = root->Find(mover.child);
        ASSERT_TRUE(part);
        Sprite* look = part->Get<Sprite>();
        ASSERT_TRUE(look);
        auto pose = [&] {
            return std::tuple(part->LocalPosition(), part->LocalRotation(), part->LocalScale(),
                              look->colour.a);
        };
        auto first = pose();
        game.Step(40); // two thirds of a second: a third of a pulse or of a puff's rise, a flap and more
        EXPECT_NE(pose(), first);
    }
}

} // namespace
} // namespace ff::test
