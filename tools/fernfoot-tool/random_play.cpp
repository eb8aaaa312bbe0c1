#include "random_play.h"

#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_system.h"
#include "game_probe.h"
#include "platform/app.h"
#include "platform/sdl_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ff::tool {

namespace {

constexpr int MostFingers = 3;
constexpr int MostPads = 2;
constexpr int FaultsShown = 20;               // later faults are counted, not printed
constexpr long ProgressEvery = 100'000;       // frames between progress lines
constexpr int DrawOneIn = 32;                 // frames; drawing is the slow part of a frame off screen
constexpr float SceneHopChance = 1.0f / 4000; // a frame: about one hop in a minute of play
constexpr int SettleFrames = 4;               // after a resize, frames before the picture is drawn again

// Keys the game binds and a few it does not; the first ones come up more often.
constexpr std::array<std::string_view, 20> Keys{
    "d", "d", "rightArrow", "space",     "j",      "a",     "leftArrow", "h",   "k", "n",
    "w", "s", "upArrow",    "downArrow", "escape", "enter", "leftShift", "tab", "q", "7"};

constexpr std::array PadButtons{"buttonSouth", "buttonEast", "buttonWest",   "buttonNorth",
                                "start",       "select",     "dpad/up",      "dpad/down",
                                "dpad/left",   "dpad/right", "leftShoulder", "rightShoulder"};

struct Size {
    int width, height;
};
// Windows a player may give the game: common screens, a phone held either way, very narrow and tiny ones.
constexpr std::array Sizes{Size{1280, 720}, Size{1920, 1080}, Size{1024, 768}, Size{2340, 1080},
                           Size{720, 1280}, Size{640, 360},   Size{3000, 600}, Size{320, 200},
                           Size{64, 48},    Size{1, 1}};

/// A record whose stored value may only get better, and which way that is.
enum class Kind { None, LowerIsBetter, HigherIsBetter, Flag };

bool EndsWith(const std::string& text, std::string_view end) { return text.ends_with(end); }

Kind KindOf(const std::string& key) {
    if (key.starts_with("Level") && EndsWith(key, "BestTime")) return Kind::LowerIsBetter;
    if (key.starts_with("Level") && (EndsWith(key, "BestFruits") || EndsWith(key, "BestStars")))
        return Kind::HigherIsBetter;
    if (key == "TotalHiddenStarsCollected") return Kind::HigherIsBetter;
    if (key.starts_with("Level") && (EndsWith(key, "Unlocked") || key.find("_HiddenStar_") != key.npos))
        return Kind::Flag;
    if (key.starts_with("Goat") || key.starts_with("PuzzlePiece") || key.starts_with("SkinPurchased") ||
        key.starts_with("Achievement_"))
        return Kind::Flag;
    return Kind::None;
}

std::optional<double> NumberIn(const Store::Value& value) {
    if (auto* whole = std::get_if<int>(&value)) return *whole;
    if (auto* real = std::get_if<float>(&value)) return *real;
    return std::nullopt;
}

/// The records that may only get better, as they stood after the last frame.
class RecordWatch {
public:
    /// Faults in `store` against the last look; the look is then taken again.
    std::vector<std::string> Check(const Store& store) {
        std::vector<std::string> faults;
        std::map<std::string, double> now;
        for (const auto& [key, value] : store.Values()) {
            auto number = NumberIn(value);
            if (key == "TotalFruitsCollected" && number && *number < 0)
                faults.push_back(fmt::format("the fruit bank is {}", *number));
            if (KindOf(key) != Kind::None && number) now[key] = *number;
        }
        bool erased = store.Erasures() != erasures;
        erasures = store.Erasures();
        if (!erased)
            for (const auto& [key, before] : last) Compare(key, before, now, faults);
        last = std::move(now);
        return faults;
    }

private:
    static void Compare(const std::string& key, double before, const std::map<std::string, double>& now,
                        std::vector<std::string>& faults) {
        auto found = now.find(key);
        if (found == now.end()) {
            faults.push_back(fmt::format("the record {} ({}) was deleted", key, before));
            return;
        }
        double after = found->second;
        Kind kind = KindOf(key);
        bool worse = kind == Kind::LowerIsBetter    ? after > before
                     : kind == Kind::HigherIsBetter ? after < before
                                                    : before == 1 && after != 1;
        if (worse) faults.push_back(fmt::format("the record {} went back from {} to {}", key, before, after));
    }

    std::map<std::string, double> last;
    int erasures = 0;
};

/// Hands and devices at random, through SDL's event queue.
class RandomHands {
public:
    RandomHands(App& game, std::uint64_t seed) : app(game), random(seed) {}
    ~RandomHands() {
        for (int pad : pads) SdlInput::DetachVirtualGamepad(pad);
    }
    RandomHands(const RandomHands&) = delete;
    RandomHands& operator=(const RandomHands&) = delete;

    /// What the hands do before one frame.
    void Act() {
        if (Chance(1.0f / 12)) Key();
        if (Chance(1.0f / 20)) Finger();
        if (Chance(1.0f / 90)) Click();
        if (Chance(1.0f / 40)) PadInput();
        if (Chance(1.0f / 1500)) PlugOrPull();
        if (Chance(1.0f / 2500)) Resize();
        if (Chance(1.0f / 3000)) Background();
        if (Chance(SceneHopChance)) Hop();
    }

    bool WantsPicture() {
        if (settle > 0) return --settle == 0;
        return Chance(1.0f / DrawOneIn);
    }

    int resizes = 0, hops = 0, plugs = 0, backgrounds = 0, clicks = 0;

private:
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(random) < p; }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
    template <typename T> const auto& Pick(const T& list) {
        return list[Below(static_cast<int>(list.size()))];
    }

    void Key() {
        std::string_view key = Pick(Keys);
        bool down = !held.contains(key);
        if (down)
            held.insert(key);
        else
            held.erase(key);
        SdlInput::PushKey(key, down);
    }

    /// A point to touch, in pixels: mostly on something that takes pointers, else anywhere.
    Vec2 Target() {
        Vec2 screen{float(app.Width()), float(app.Height())};
        if (Chance(0.7f)) {
            auto targets = PointerTargets();
            if (!targets.empty()) {
                const Rect& box = Pick(targets);
                Vec2 layout{Between(box.min.x, box.max.x), Between(box.min.y, box.max.y)};
                if (auto* ui = app.GetWorld().FindSystem<UiSystem>()) {
                    ui->SetScreen(screen);
                    Vec2 pixel = ui->LayoutToScreen(layout);
                    return {std::clamp(pixel.x, 0.0f, screen.x - 1), std::clamp(pixel.y, 0.0f, screen.y - 1)};
                }
            }
        }
        return {Between(0, screen.x - 1), Between(0, screen.y - 1)};
    }

    /// The boxes of the shown elements that take pointers: buttons, sliders, the stick, lists.
    std::vector<Rect> PointerTargets() {
        std::vector<Rect> boxes;
        World& world = app.GetWorld();
        auto* ui = world.FindSystem<UiSystem>();
        if (!ui) return boxes;
        ui->SetScreen({float(app.Width()), float(app.Height())});
        for (const auto& object : world.Objects()) {
            if (!object->ActiveInHierarchy() || object->IsBeingRemoved()) continue;
            bool takes = std::any_of(object->Components().begin(), object->Components().end(), [](auto& c) {
                return dynamic_cast<const PointerReceiver*>(c.get()) != nullptr;
            });
            if (!takes) continue;
            if (auto box = ui->Box(*object); box && !box->Hidden()) boxes.push_back(box->Placed());
        }
        return boxes;
    }

    void SendFinger(SdlInput::FingerPhase phase, int finger, Vec2 pixel) {
        Vec2 screen{float(std::max(app.Width(), 1)), float(std::max(app.Height(), 1))};
        SdlInput::PushFinger(finger, phase, {pixel.x / screen.x, pixel.y / screen.y});
    }

    void Finger() {
        using Phase = SdlInput::FingerPhase;
        int finger = Below(MostFingers);
        auto found = fingers.find(finger);
        if (found == fingers.end()) {
            Vec2 at = Target();
            fingers[finger] = at;
            SendFinger(Phase::Down, finger, at);
        } else if (Chance(0.5f)) {
            found->second += Vec2(Between(-80, 80), Between(-80, 80));
            SendFinger(Phase::Move, finger, found->second);
        } else {
            SendFinger(Phase::Up, finger, found->second);
            fingers.erase(found);
        }
    }

    /// A mouse click, pressed and let go in the same frame as a quick tap would be. The tool's window has
    /// as many points as pixels.
    void Click() {
        Vec2 at = Target();
        SdlInput::PushMouseButton(true, at);
        SdlInput::PushMouseButton(false, at);
        ++clicks;
    }

    void PadInput() {
        if (pads.empty()) return;
        int pad = Pick(pads);
        if (Chance(0.5f)) {
            SdlInput::SetVirtualButton(pad, Pick(PadButtons), Chance(0.5f));
        } else if (Chance(0.8f)) {
            Vec2 stick = Chance(0.3f) ? Vec2(0, 0) : Vec2(Between(-1, 1), Between(-1, 1));
            SdlInput::SetVirtualStick(pad, Chance(0.8f) ? "leftStick" : "rightStick", stick);
        } else {
            SdlInput::SetVirtualTrigger(pad, Chance(0.5f) ? "leftTrigger" : "rightTrigger", Between(0, 1));
        }
    }

    void PlugOrPull() {
        if (!pads.empty() && (pads.size() == MostPads || Chance(0.5f))) {
            auto which = pads.begin() + Below(static_cast<int>(pads.size()));
            SdlInput::DetachVirtualGamepad(*which);
            pads.erase(which);
        } else if (int pad = SdlInput::AttachVirtualGamepad(); pad >= 0) {
            pads.push_back(pad);
        }
        ++plugs;
    }

    void Resize() {
        const Size& size = Pick(Sizes);
        app.Resize(size.width, size.height);
        settle = SettleFrames;
        ++resizes;
    }

    /// Away and back: the focus goes, the window shrinks to the task bar and the game is told it is in
    /// the background; then it all comes back (the tool runs on meanwhile).
    void Background() {
        using Change = SdlInput::WindowChange;
        for (Change change : {Change::FocusLost, Change::Minimized, Change::Background, Change::Foreground,
                              Change::Restored, Change::FocusGained})
            SdlInput::PushWindowChange(change);
        held.clear(); // a lost focus lets go of every key
        fingers.clear();
        ++backgrounds;
    }

    /// Another scene at once, as a level chosen from the list would open: the menu or any level.
    void Hop() {
        const auto& scenes = app.GetWorld().SceneList();
        if (scenes.empty()) return;
        app.GetWorld().RequestScene(Pick(scenes).name);
        ++hops;
    }

    App& app;
    std::mt19937_64 random;
    std::set<std::string_view> held;
    std::map<int, Vec2> fingers;
    std::vector<int> pads;
    int settle = 0;
};

} // namespace

int RandomPlay(App& app, std::uint64_t seed, long frames) {
    World& world = app.GetWorld();
    GameProbe probe(world);
    RecordWatch records;
    RandomHands hands(app, seed);
    int faults = 0;
    auto fault = [&](long frame, const std::string& what) {
        if (++faults <= FaultsShown)
            std::fprintf(stderr, "random %llu: frame %ld (%s): %s\n", static_cast<unsigned long long>(seed),
                         frame, world.SceneName().c_str(), what.c_str());
    };
    std::map<std::string, long> framesIn; // frames played in each scene
    std::string scene = world.SceneName();
    int sceneChanges = 0;
    size_t mostObjects = 0;
    for (long frame = 0; frame < frames; ++frame) {
        int errorsBefore = log::ErrorCount();
        hands.Act();
        app.PumpEvents();
        app.StepFrame();
        if (hands.WantsPicture()) app.Draw();
        if (log::ErrorCount() != errorsBefore) fault(frame, "an error was logged");
        for (const std::string& what : records.Check(world.GetStore())) fault(frame, what);
        if (auto fruits = probe.Number("fruits"); fruits && *fruits < 0)
            fault(frame, fmt::format("the run holds {} fruits", *fruits));
        if (world.SceneName() != scene) {
            scene = world.SceneName();
            ++sceneChanges;
        }
        ++framesIn[scene];
        mostObjects = std::max(mostObjects, world.Objects().size());
        if ((frame + 1) % ProgressEvery == 0)
            std::printf("random %llu: %ld frames, %s, %zu objects\n", static_cast<unsigned long long>(seed),
                        frame + 1, scene.c_str(), world.Objects().size());
    }
    std::printf("random %llu: %ld frames (%.1f min of play) in %zu scenes, %d scene changes (%d jumps), "
                "%d clicks, %d pads plugged or pulled, %d resizes, %d times in the background; "
                "at most %zu objects, %zu at the end; %d faults\n",
                static_cast<unsigned long long>(seed), frames, frames / 3600.0, framesIn.size(), sceneChanges,
                hands.hops, hands.clicks, hands.plugs, hands.resizes, hands.backgrounds, mostObjects,
                world.Objects().size(), faults);
    return faults;
}

} // namespace ff::tool
