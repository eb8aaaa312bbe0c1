#include "soak.h"

#include "engine/base/log.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "platform/app.h"

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <string>
#include <vector>

namespace ff::tool {

namespace {

constexpr int FramesPerMinute = 60 * 60;
constexpr int FramesInEach = 30;        // frames each scene plays before the next change
constexpr int FramesToFill = 5 * 60;    // frames a level plays before its objects are counted
constexpr long HeapAllowance = 2 << 20; // bytes a later sample may hold beyond the first: caches, pools
constexpr int WarmUpSamples = 1;        // the first samples fill caches and pools

/// What one look at the process finds.
struct Sample {
    long heap;      // bytes handed out by malloc
    size_t slots;   // live objects and components, in every world
    size_t objects; // the scene's objects
};

Sample Take(const World& world) {
    struct mallinfo2 info = mallinfo2();
    return {static_cast<long>(info.uordblks + info.hblkhd), Slots::Live(), world.Objects().size()};
}

void Frames(App& app, int count) {
    for (int i = 0; i < count; ++i) {
        app.PumpEvents();
        app.StepFrame();
    }
}

void Open(App& app, const std::string& scene) {
    app.GetWorld().RequestScene(scene);
    Frames(app, 1);
}

/// Faults in a series: any sample after the warm-up holding more than the most the warm-up and the
/// next sample held.
int Flatness(const char* what, const std::vector<Sample>& samples) {
    size_t base = std::min<size_t>(WarmUpSamples + 1, samples.size());
    Sample most{0, 0, 0};
    for (size_t i = 0; i < base; ++i) {
        most.heap = std::max(most.heap, samples[i].heap);
        most.slots = std::max(most.slots, samples[i].slots);
        most.objects = std::max(most.objects, samples[i].objects);
    }
    int faults = 0;
    for (size_t i = base; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        if (s.heap > most.heap + HeapAllowance || s.slots > most.slots || s.objects > most.objects) {
            std::fprintf(stderr,
                         "soak: %s, sample %zu: heap %.1f MB, %zu slots, %zu objects; at most %.1f MB, "
                         "%zu, %zu before\n",
                         what, i, s.heap / 1048576.0, s.slots, s.objects, most.heap / 1048576.0, most.slots,
                         most.objects);
            ++faults;
        }
    }
    return faults;
}

void Print(const char* what, const std::vector<Sample>& samples) {
    std::printf("soak: %s:", what);
    for (const Sample& s : samples) std::printf(" [%.1f MB %zu %zu]", s.heap / 1048576.0, s.slots, s.objects);
    std::printf("\n");
}

std::string Busiest(App& app, const std::vector<SceneEntry>& scenes) {
    std::string busiest;
    size_t most = 0;
    for (size_t i = 1; i < scenes.size(); ++i) {
        Open(app, scenes[i].name);
        Frames(app, FramesToFill);
        if (app.GetWorld().Objects().size() > most) {
            most = app.GetWorld().Objects().size();
            busiest = scenes[i].name;
        }
    }
    std::printf("soak: the busiest level is %s, with %zu objects\n", busiest.c_str(), most);
    return busiest;
}

} // namespace

int Soak(App& app, int changes, float minutes) {
    World& world = app.GetWorld();
    const auto scenes = world.SceneList();
    if (scenes.size() < 2) {
        std::fprintf(stderr, "soak: the campaign has no levels\n");
        return 1;
    }
    const std::string& menu = scenes[0].name;
    const int levels = static_cast<int>(scenes.size()) - 1;
    // Each round visits every level, with the menu between: two changes a level.
    std::vector<Sample> rounds;
    Open(app, menu);
    for (int change = 0; change < changes; change += 2) {
        int level = 1 + (change / 2) % levels;
        Open(app, scenes[level].name);
        Frames(app, FramesInEach);
        Open(app, menu);
        Frames(app, FramesInEach);
        if (level == levels || change + 2 >= changes) rounds.push_back(Take(world));
    }
    Print("at the menu after each round of levels [heap, slots, objects]", rounds);
    int faults = Flatness("scene changes", rounds);

    std::string busiest = Busiest(app, scenes);
    Open(app, busiest);
    std::vector<Sample> idle;
    for (int minute = 0; minute < minutes; ++minute) {
        Frames(app, FramesPerMinute);
        idle.push_back(Take(world));
    }
    Print(("each minute idle in " + busiest).c_str(), idle);
    faults += Flatness("idle", idle);
    return faults;
}

} // namespace ff::tool
