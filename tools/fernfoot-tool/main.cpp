// fernfoot-tool: how we see and prove the game. It needs no display, never touches the player's records, and
// exits with a failure on any logged error or failed expectation.
#include "engine/base/log.h"
#include "engine/input/world_input.h"
#include "engine/scene/object.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "platform/app.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: fernfoot-tool check | run SCRIPT [--size WxH] [--outlines]\n");
    return 2;
}

std::string State(ff::World& world) {
    auto& players = *ff::PlayerManager::instance();
    ff::Object* player = players.currentPlayer.Get();
    ff::Vec2 at = player ? player->Position() : ff::Vec2(0, 0);
    return fmt::format("scene={} x={:.2f} y={:.2f} health={} fruits={} timer={:.2f}", world.SceneName(), at.x,
                       at.y, players.Health(), players.fruits, ff::GameManager::instance()->timer);
}

float Read(ff::World& world, const std::string& what) {
    auto& players = *ff::PlayerManager::instance();
    ff::Object* player = players.currentPlayer.Get();
    if (what == "x") return player ? player->Position().x : 0;
    if (what == "y") return player ? player->Position().y : 0;
    if (what == "health") return static_cast<float>(players.Health());
    if (what == "fruits") return static_cast<float>(players.fruits);
    if (what == "timer") return ff::GameManager::instance()->timer;
    (void)world;
    return NAN;
}

/// Plays a script: one command to a line, through the real input path.
int RunScript(ff::App& app, const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the script\n", file.c_str());
        return 1;
    }
    ff::World& world = app.GetWorld();
    auto& input = *world.FindSystem<ff::WorldInput>();
    int failures = 0, lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command.empty() || command[0] == '#') continue;
        auto where = fmt::format("{}:{}", file, lineNumber);
        if (command == "wait") {
            int frames = 0;
            words >> frames;
            for (int i = 0; i < frames; ++i) app.StepFrame();
        } else if (command == "key") {
            std::string direction, key;
            words >> direction >> key;
            input.Queue(ff::ControlEvent{1, "<Keyboard>/" + key, {direction == "down" ? 1.0f : 0.0f, 0}});
        } else if (command == "open") {
            std::string name;
            std::getline(words >> std::ws, name);
            world.RequestScene(name);
            app.StepFrame();
        } else if (command == "shot") {
            std::string out;
            words >> out;
            if (!app.SaveShot(out))
                std::fprintf(stderr, "%s: could not write %s\n", where.c_str(), out.c_str()), ++failures;
        } else if (command == "print") {
            std::printf("%s\n", State(world).c_str());
        } else if (command == "expect") {
            std::string what, op;
            float value = 0;
            words >> what >> op >> value;
            float actual = Read(world, what);
            bool holds = op == ">"   ? actual > value
                         : op == "<" ? actual < value
                                     : std::abs(actual - value) < 0.01f;
            if (!holds) {
                std::fprintf(stderr, "%s: expected %s %s %g, found %g\n", where.c_str(), what.c_str(),
                             op.c_str(), value, actual);
                ++failures;
            }
        } else {
            std::fprintf(stderr, "%s: unknown command '%s'\n", where.c_str(), command.c_str());
            ++failures;
        }
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string verb = argv[1];
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ff::App::Options options;
    options.hidden = true;
    std::string script;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--outlines")
            options.outlines = true;
        else if (arg == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &options.width, &options.height);
        else
            script = arg;
    }
    ff::App app(options);
    if (!app.Error().empty()) {
        std::fprintf(stderr, "%s\n", app.Error().c_str());
        return 1;
    }
    int failures = 0;
    if (verb == "check") {
        for (auto& scene : app.GetWorld().SceneList()) app.GetWorld().LoadScene(scene.name);
    } else if (verb == "run" && !script.empty()) {
        failures = RunScript(app, script);
    } else {
        return Usage();
    }
    int errors = ff::log::ErrorCount();
    if (errors) std::fprintf(stderr, "%d error(s) logged\n", errors);
    return failures || errors ? 1 : 0;
}
