#include "bench.h"

#include "engine/base/log.h"
#include "engine/input/world_input.h"
#include "engine/scene/world.h"
#include "platform/app.h"
#include "platform/sdl_input.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>

namespace ff::tool {

namespace {

constexpr int BenchFrames = 600;
constexpr int JumpEvery = 40; // frames between jumps
constexpr int JumpHeld = 20;  // frames the jump key stays down

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// Mean and worst of a series of costs.
struct Cost {
    double total = 0, worst = 0;
    void Add(double value) {
        total += value;
        worst = std::max(worst, value);
    }
    double Mean(int count) const { return count ? total / count : 0; }
};

template <typename Work> double Timed(Work&& work) {
    auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

void Press(InputSystem& input, const char* key, bool down) {
    input.Queue(
        ControlEvent{SdlInput::KeyboardId, fmt::format("<Keyboard>/{}", key), {down ? 1.0f : 0.0f, 0}});
}

} // namespace

int Bench(App& app, const std::string& sceneFile) {
    World& world = app.GetWorld();
    size_t first = 1;
    if (!sceneFile.empty()) {
        // The file joins the scene list, its folder read first, as a script's `open` does.
        std::filesystem::path file(sceneFile);
        app.AddAssetFolder(file.parent_path().string());
        auto list = world.SceneList();
        first = list.size();
        list.push_back({sceneFile, file.filename().string()});
        world.SetSceneList(std::move(list));
    }
    auto& input = *world.FindSystem<WorldInput>();
    int failed = 0;
    std::printf("%-24s %8s %10s %10s %10s %10s %9s %9s\n", "level", "load ms", "step mean", "step worst",
                "draw mean", "draw worst", "calls", "calls max");
    for (size_t position = first; position < world.SceneList().size(); ++position) {
        const std::string name = world.SceneList()[position].name;
        int errorsBefore = log::ErrorCount();
        double load = Timed([&] { world.LoadScene(name); });
        if (log::ErrorCount() != errorsBefore) {
            std::printf("%-24s %8s\n", name.c_str(), "failed");
            ++failed;
            continue;
        }
        Cost step, draw;
        size_t calls = 0, mostCalls = 0;
        Press(input, "d", true);
        for (int frame = 0; frame < BenchFrames; ++frame) {
            if (frame % JumpEvery == 0) Press(input, "space", true);
            if (frame % JumpEvery == JumpHeld) Press(input, "space", false);
            step.Add(Timed([&] { app.StepFrame(); }));
            draw.Add(Timed([&] { app.Draw(); }));
            calls += app.LastDrawBatches();
            mostCalls = std::max(mostCalls, app.LastDrawBatches());
        }
        Press(input, "d", false);
        Press(input, "space", false);
        std::printf("%-24s %8.1f %10.3f %10.3f %10.3f %10.3f %9.1f %9zu\n", name.c_str(), load,
                    step.Mean(BenchFrames), step.worst, draw.Mean(BenchFrames), draw.worst,
                    static_cast<double>(calls) / BenchFrames, mostCalls);
    }
    return failed;
}

} // namespace ff::tool
