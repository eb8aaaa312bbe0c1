#include "bench.h"

#include "allocation_count.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "installed_size.h"
#include "platform/launch_clock.h"
#include "script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <numeric>
#include <sstream>

namespace ff::tool {

namespace {

constexpr int HeldFrames = 600;     // frames of the scripted run where a level has no route
constexpr int JumpEvery = 40;       // frames between its jumps
constexpr int JumpHeld = 20;        // frames its jump key stays down
constexpr double Median = 0.5;      // shares of the frames, for Percentile()
constexpr double Slowest = 0.99;    // the 99th percentile
constexpr double MiB = 1024 * 1024; // bytes
constexpr double MB = 1e6;          // bytes, as sizes of files are given

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// Milliseconds of processor time the whole process has spent, its GPU driver's threads included.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + now.tv_nsec * 1e-6;
}

template <typename Work> double Timed(Work&& work) {
    auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

/// The value below which `share` of the values lie (nearest rank); 0 for none.
template <typename T> T Percentile(std::vector<T> values, double share) {
    if (values.empty()) return T{};
    size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    size_t index = std::clamp<size_t>(rank, 1, values.size()) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

/// What every frame of a level cost.
struct LevelFigures {
    std::string name;
    double loadMs = 0;
    std::vector<double> step;               // ms of simulating each frame in the level
    std::vector<double> draw;               // ms of drawing, in the frames measured
    std::vector<double> drawWork;           // ms of processor time, on every thread
    std::vector<double> overdraw;           // pixels filled for each pixel of the window
    std::vector<size_t> allocations, calls; // in the frames measured
    int faults = 0;

    std::vector<double> frame; // ms of simulating and drawing the frames measured

    /// Frames a second that simulating and drawing allow: on average, and in the 99th percentile frame.
    std::pair<double, double> FramesPerSecond() const {
        double total = std::accumulate(frame.begin(), frame.end(), 0.0);
        double slow = Percentile(frame, Slowest);
        return {total > 0 ? 1000 * static_cast<double>(frame.size()) / total : 0, slow > 0 ? 1000 / slow : 0};
    }
};

void PrintHeading() {
    std::printf("%-24s %6s %6s %6s %6s %5s %5s %5s %6s %6s %6s %5s %5s %6s %s\n", "", "load", "sim ms", "",
                "new", "calls", "", "over-", "draw ms", "", "cpu ms", "fps", "", "", "");
    std::printf("%-24s %6s %6s %6s %6s %5s %5s %5s %6s %6s %6s %5s %5s %6s %s\n", "level", "ms", "median",
                "99%", "median", "med", "worst", "draw", "median", "99%", "median", "mean", "99%", "frames",
                "faults");
}

void Print(const LevelFigures& figures) {
    auto [fps, slow] = figures.FramesPerSecond();
    std::printf("%-24s %6.1f %6.3f %6.3f %6zu %5zu %5zu %5.1f %6.2f %6.2f %6.2f %5.0f %5.0f %6zu %d\n",
                figures.name.c_str(), figures.loadMs, Percentile(figures.step, Median),
                Percentile(figures.step, Slowest), Percentile(figures.allocations, Median),
                Percentile(figures.calls, Median),
                figures.calls.empty() ? 0 : *std::max_element(figures.calls.begin(), figures.calls.end()),
                Percentile(figures.overdraw, Median), Percentile(figures.draw, Median),
                Percentile(figures.draw, Slowest), Percentile(figures.drawWork, Median), fps, slow,
                figures.step.size(), figures.faults);
    std::fflush(stdout);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The fast routes' folder of the source tree the program was built from.
std::filesystem::path FindRouteFolder() {
    std::error_code error;
    auto at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path())
        if (std::filesystem::is_directory(at / "tests" / "routes")) return at / "tests" / "routes";
    return {};
}

/// Runs right and jumps at a steady beat in the scene, as a stand-in for a route.
std::string HeldRightScript(const std::string& scene) {
    std::string script = fmt::format("open {}\nkey down d\n", scene);
    for (int frame = 0; frame < HeldFrames; frame += JumpEvery)
        script +=
            fmt::format("key down space\nwait {}\nkey up space\nwait {}\n", JumpHeld, JumpEvery - JumpHeld);
    return script;
}

/// Plays one script in a game of its own and measures the frames spent in the scene `name`.
LevelFigures Measure(const BenchSettings& settings, const std::string& name, const std::string& scriptFile,
                     const std::string& script) {
    LevelFigures figures{name};
    App app(settings.appOptions);
    if (!app.Error().empty()) {
        std::fprintf(stderr, "%s\n", app.Error().c_str());
        figures.faults = 1;
        return figures;
    }
    World& world = app.GetWorld();
    ScriptRunner runner(app);
    int frame = 0;
    runner.SetFrameWork([&] {
        bool wasIn = world.SceneName() == name;
        AllocationCount::Start();
        double step = Timed([&] { app.StepFrame(); });
        bool isIn = world.SceneName() == name;
        if (wasIn && isIn) figures.step.push_back(step);
        bool measured = wasIn && isIn && frame++ % settings.drawEvery == 0;
        if (!measured) {
            AllocationCount::Stop();
            if (!wasIn && isIn)
                figures.loadMs = step; // the frame that opened the level and unloaded the menu
            if (settings.window) app.Draw();
            return;
        }
        double work = ProcessorMilliseconds();
        figures.draw.push_back(Timed([&] {
            app.Draw();
            app.FinishDrawing();
        }));
        figures.drawWork.push_back(ProcessorMilliseconds() - work);
        figures.overdraw.push_back(app.LastDrawOverdraw());
        figures.allocations.push_back(AllocationCount::Stop());
        figures.frame.push_back(step + figures.draw.back());
        figures.calls.push_back(app.LastDrawCalls());
    });
    int errorsBefore = log::ErrorCount();
    figures.faults = runner.Run(ReadScript(scriptFile, script)) + log::ErrorCount() - errorsBefore;
    return figures;
}

/// The game as it opens: the time from the start of the process to the menu's first picture, and its scenes.
struct Launch {
    double seconds = 0;
    std::vector<SceneEntry> scenes;
};

Launch OpenTheGame(const BenchSettings& settings) {
    App::Options options = settings.appOptions;
    options.startScene.clear();
    options.openStartScene = true;
    App app(options);
    if (!app.Error().empty()) {
        std::fprintf(stderr, "%s\n", app.Error().c_str());
        return {};
    }
    app.PumpEvents();
    app.StepFrame();
    app.Draw();
    return {SecondsSinceLaunch(), app.GetWorld().SceneList()};
}

/// The process's peak resident memory in bytes (VmHWM), or 0.
double PeakMemory() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    return 0;
}

bool Wanted(const BenchSettings& settings, int level) {
    return settings.levels.empty() ||
           std::find(settings.levels.begin(), settings.levels.end(), level) != settings.levels.end();
}

} // namespace

int Bench(const BenchSettings& settings) {
    // Measured first, while the process is as fresh as a game just started.
    Launch launch = OpenTheGame(settings);
    if (launch.scenes.empty()) return 1;
    std::filesystem::path routes = FindRouteFolder();
    int faults = 0;
    PrintHeading();
    if (!settings.sceneFile.empty()) {
        LevelFigures figures =
            Measure(settings, settings.sceneFile, "(bench)", HeldRightScript(settings.sceneFile));
        Print(figures);
        faults += figures.faults;
    } else {
        const std::vector<SceneEntry>& scenes = launch.scenes;
        for (size_t level = 1; level < scenes.size(); ++level) {
            if (!Wanted(settings, static_cast<int>(level))) continue;
            auto route = routes / fmt::format("level-{:02}-fast.txt", level);
            auto script = ReadFile(route);
            const std::string& name = scenes[level].name;
            LevelFigures figures = Measure(settings, name, script ? route.string() : "(bench)",
                                           script ? *script : HeldRightScript(name));
            if (!script) figures.name += " (held right)";
            Print(figures);
            faults += figures.faults;
        }
    }
    std::printf("launch to the menu's first picture: %.2f s\n", launch.seconds);
    std::printf("peak memory (VmHWM): %.0f MiB\n", PeakMemory() / MiB);
    if (auto size = InstalledSize()) std::printf("installed size: %.1f MB\n", *size / MB);
    return faults;
}

} // namespace ff::tool
