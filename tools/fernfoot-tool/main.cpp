// fernfoot-tool: how we see and prove the game. It needs no display, never touches the player's records, and
// exits with a failure on any logged error or failed expectation.
#include "bench.h"
#include "clip_sheet.h"
#include "command_line.h"
#include "data_check.h"
#include "engine/base/log.h"
#include "jump_timing.h"
#include "level_picture.h"
#include "platform/app.h"
#include "random_play.h"
#include "route_search.h"
#include "script_runner.h"
#include "soak.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int WrongUse = 2;            // exit status for a wrong command line
constexpr int OffScreenDrawEvery = 10; // frames

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A whole number of at least `least` written in full, or nothing.
std::optional<unsigned long long> ReadCount(const std::string& text, unsigned long long least) {
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    bool whole = !text.empty() && text[0] != '-' && end && *end == 0 && errno == 0;
    return whole && value >= least ? std::optional(value) : std::nullopt;
}

ff::App::Options AppOptions(const ff::tool::CommandLine& line) {
    ff::App::Options options;
    options.hidden = true;
    options.silent = true;
    options.outlines = line.outlines;
    options.width = line.width;
    options.height = line.height;
    // Only a script or a route search plays from the start scene; the others build the world they need.
    options.openStartScene =
        line.verb == "run" || line.verb == "route" || line.verb == "timing" || line.verb == "random";
    // Scripts try out play: they start in the first level, and `open MainMenu` visits the menu. Random
    // play starts where the game does.
    options.startScene = line.verb == "random" ? "" : "Level 1";
    // The world's own dice follow the seed too, so one seed is one game.
    if (line.verb == "random")
        if (auto seed = ReadCount(line.arguments[0], 0)) options.seed = *seed;
    options.assetFolders = line.assetFolders;
    if (!line.saveFolder.empty())
        options.storeFile = (std::filesystem::path(line.saveFolder) / "records").string();
    return options;
}

int RunScript(ff::App& app, const ff::tool::CommandLine& line) {
    const std::string& file = line.arguments[0];
    auto text = ReadFile(file);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the script\n", file.c_str());
        return 1;
    }
    int faults = ff::tool::ScriptRunner(app).Run(ff::tool::ReadScript(file, *text));
    if (!line.saveFolder.empty() && !app.GetStore().Save()) ++faults;
    return faults;
}

int ReadLevel(const std::string& text) {
    char* end = nullptr;
    long level = std::strtol(text.c_str(), &end, 10);
    return end && *end == 0 && !text.empty() && level >= 0 && level < 1000 ? static_cast<int>(level) : -1;
}

int PlayAtRandom(ff::App& app, const ff::tool::CommandLine& line) {
    auto seed = ReadCount(line.arguments[0], 0);
    auto frames = ReadCount(line.arguments[1], 1);
    if (!seed || !frames || *frames > static_cast<unsigned long long>(LONG_MAX)) {
        std::fprintf(stderr, "random: wants a seed and a number of frames, such as 7 36000\n");
        return 1;
    }
    int faults = ff::tool::RandomPlay(app, *seed, static_cast<long>(*frames));
    if (!line.saveFolder.empty() && !app.GetStore().Save()) ++faults;
    return faults;
}

int SoakFor(ff::App& app, const ff::tool::CommandLine& line) {
    constexpr int Changes = 300, Minutes = 30;
    if (line.arguments.empty()) return ff::tool::Soak(app, Changes, Minutes);
    auto changes = ReadCount(line.arguments[0], 2);
    auto minutes = ReadCount(line.arguments[1], 1);
    if (!changes || !minutes || *changes > 100'000 || *minutes > 24 * 60) {
        std::fprintf(stderr,
                     "soak: wants a number of scene changes (2 or more) and of minutes, such as 300 30\n");
        return 1;
    }
    return ff::tool::Soak(app, static_cast<int>(*changes), static_cast<float>(*minutes));
}

int Perform(ff::App& app, const ff::tool::CommandLine& line) {
    if (line.verb == "check") return ff::tool::CheckData(app, line.assetFolders.empty());
    if (line.verb == "run") return RunScript(app, line);
    if (line.verb == "random") return PlayAtRandom(app, line);
    if (line.verb == "soak") return SoakFor(app, line);
    if (line.verb == "map") {
        int level = ReadLevel(line.arguments[0]);
        if (level < 0) {
            std::fprintf(stderr, "map: '%s' is not a level number\n", line.arguments[0].c_str());
            return 1;
        }
        return ff::tool::DrawLevelPicture(app, level, line.arguments[1]);
    }
    if (line.verb == "route")
        return ff::tool::SearchRoute(app, line.arguments[0], line.arguments[1], line.copies);
    if (line.verb == "timing") return ff::tool::CheckJumpTiming(app, line.arguments[0]);
    return ff::tool::DrawClipSheet(app, line.arguments[0], line.arguments[1]);
}

/// The bench opens a game of its own for each level, as `run` would, and one as the game is launched.
int RunBench(const ff::tool::CommandLine& line) {
    ff::tool::BenchSettings settings;
    settings.sceneFile = line.arguments.empty() ? "" : line.arguments[0];
    settings.levels = line.levels;
    settings.window = line.window;
    // Off screen a software GPU takes far longer to draw a frame than the game does to play one: the bench
    // draws a sample of them. The window draws them all, as the game does.
    settings.drawEvery = line.drawEvery ? line.drawEvery : line.window ? 1 : OffScreenDrawEvery;
    settings.appOptions = AppOptions(line);
    settings.appOptions.hidden = !line.window;
    settings.appOptions.openStartScene = true;
    return ff::tool::Bench(settings);
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    auto line = ff::tool::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), problem);
    if (!line) {
        std::fprintf(stderr, "fernfoot-tool: %s\n%s", problem.c_str(), ff::tool::Usage());
        return WrongUse;
    }
    // The bench's window is a real one, drawn by whatever video the display offers.
    if (!line->window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!line->saveFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(line->saveFolder, error);
        if (error) {
            std::fprintf(stderr, "fernfoot-tool: cannot make %s: %s\n", line->saveFolder.c_str(),
                         error.message().c_str());
            return 1;
        }
    }
    int faults = 0;
    if (line->verb == "bench") {
        faults = RunBench(*line);
    } else {
        ff::App app(AppOptions(*line));
        if (!app.Error().empty()) {
            std::fprintf(stderr, "%s\n", app.Error().c_str());
            return 1;
        }
        faults = Perform(app, *line);
    }
    int errors = ff::log::ErrorCount();
    // The check counts its own faults; elsewhere an error in the log fails the run as well.
    if (errors && line->verb != "check") std::fprintf(stderr, "fernfoot-tool: %d error(s) logged\n", errors);
    return faults || errors ? 1 : 0;
}
