// Feeds arbitrary text to the data loader, as a scene and as a template: bad data must come out as a
// logged fault, never a crash, a hang or an escaped exception. A few frames run on whatever was built.
#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/components.h"
#include "platform/assets.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const char* FuzzFile = "fuzz.yaml";
constexpr int FramesRun = 3;

std::string input; // the file under test, as the reader serves it

struct Game {
    ff::Store store;
    std::unique_ptr<ff::World> world;
};

Game& TheGame() {
    static Game game = [] {
        Game made;
        const char* assets = std::getenv("FERNFOOT_ASSETS");
        ff::AssetReader baked = ff::FileAssets(assets ? assets : FF_BAKED_ASSETS);
        ff::AssetReader reader = [baked](const std::string& path) -> std::optional<std::string> {
            if (path == FuzzFile) return input;
            return baked(path);
        };
        ff::log::SetSink([](ff::log::Level, std::string_view) {});
        made.world = std::make_unique<ff::World>(reader, made.store, 1);
        ff::SetUpWorld(*made.world);
        auto scenes = made.world->SceneList();
        scenes.push_back({"Fuzz", FuzzFile});
        made.world->SetSceneList(std::move(scenes));
        return made;
    }();
    return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& game = TheGame();
    ff::World& world = *game.world;
    input.assign(reinterpret_cast<const char*>(data), size);
    ff::loader::ClearCache();
    world.LoadScene("Fuzz");
    for (int i = 0; i < FramesRun; ++i) world.Step();
    world.Instantiate(FuzzFile, {0, 0});
    for (int i = 0; i < FramesRun; ++i) world.Step();
    return 0;
}
