#include "route_search.h"

#include "engine/base/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/checkpoints/EndPoint.h"
#include "game/collectibles/HiddenStar.h"
#include "game/collectibles/PuzzlePiece.h"
#include "game/core/PlayerManager.h"
#include "game/pickups/Fruit_Item.h"
#include "game/player/Player.h"
#include "game_probe.h"
#include "platform/app.h"
#include "script_runner.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h> // NOLINT(modernize-deprecated-headers): kill() is POSIX
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ff::tool {

namespace {

constexpr int MoveFrames = 10;         // a sixth of a second
constexpr int DeepAfter = 6;           // moves without a better score before each choice looks a move further
constexpr int RolloutFrames = 40;      // after the moves tried, running at the aim until a jump has landed
constexpr float LedgeLook = 0.9f;      // units ahead of the player's middle where the look-ahead looks down
constexpr float LedgeLookTime = 0.15f; // seconds of the player's speed added to that, for the jeep
constexpr float LedgeDepth = 6;  // units: a drop deeper than this below the middle is a ledge not to run off
constexpr int StuckLimit = 60;   // moves (10 s) without a better score, and the search gives up
constexpr int ChildSeconds = 60; // a look-ahead that has not answered by then is taken as lost
constexpr int HeldLimit = 360;   // moves (60 s) a cutscene may hold the player before the search gives up
constexpr float DefaultRadius = 1;   // units
constexpr float WaypointWorth = 1e4; // units of way that passing a point is worth
constexpr float HeartWorth = 3e3;    // of health kept
constexpr float FallWorth = 1e6;     // a fall or death and its respawn
constexpr float GoalWorth = 1e8;
constexpr double NearWorth = 0.1; // of the way won by the moves themselves, before their run at the aim
constexpr double Lost = -std::numeric_limits<double>::infinity();

// The game listens to moving, jumping and biting: space held in the air glides, a bite in the air pounds.
enum class Action { None, ShortJump, LongJump, Bite, LateBite, HopAndPound };
struct Move {
    int run; // -1 left, 0 none, +1 right
    Action action;
};

constexpr int ShortJumpFrames = 4; // a tap: the lowest hop
constexpr int TapFrames = 3;       // a bite's press
constexpr int LateFrame = 5;       // a bite this far into a move, once a fall or hop is under way, pounds

/// Every move, the likelier first: ties go to the earlier one.
const std::vector<Move>& Moves() {
    static const std::vector<Move> moves = [] {
        std::vector<Move> all;
        for (Action action : {Action::None, Action::LongJump, Action::ShortJump, Action::LateBite,
                              Action::Bite, Action::HopAndPound})
            for (int run : {1, 0, -1}) all.push_back({run, action});
        return all;
    }();
    return moves;
}

/// The moves tried after the first: running or standing, without a jump or with either.
constexpr size_t LookAheadMoves = 9;

std::set<std::string> KeysOf(const Move& move, int frame) {
    std::set<std::string> keys;
    if (move.run < 0) keys.insert("a");
    if (move.run > 0) keys.insert("d");
    switch (move.action) {
    case Action::ShortJump:
        if (frame < ShortJumpFrames) keys.insert("space");
        break;
    case Action::LongJump:
        keys.insert("space");
        break;
    case Action::LateBite:
        if (frame >= LateFrame && frame < LateFrame + TapFrames) keys.insert("k");
        break;
    case Action::Bite:
        if (frame < TapFrames) keys.insert("k");
        break;
    case Action::HopAndPound:
        if (frame < ShortJumpFrames) keys.insert("space");
        if (frame >= LateFrame && frame < LateFrame + TapFrames) keys.insert("k");
        break;
    case Action::None:
        break;
    }
    return keys;
}

struct Waypoint {
    Vec2 at{0, 0};
    float radius = DefaultRadius;
    bool goal = false;
    float fruitWorth = 0; // units of way per fruit picked up on the way here
    std::string script;   // lines played as they stand (a fight set out by hand) in place of a search
};

struct Plan {
    std::string prelude, postlude; // script text played before the search, and copied after it
    std::vector<Waypoint> points;
};

std::optional<Plan> ReadPlan(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot read the plan";
        return std::nullopt;
    }
    Plan plan;
    float fruitWorth = 0;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::string verb;
        words >> verb;
        auto fault = [&](const std::string& what) {
            error = fmt::format("{}:{}: {}", file, number, what);
            return std::nullopt;
        };
        if (verb == "via") {
            Waypoint point;
            if (!(words >> point.at.x >> point.at.y)) return fault("via is: via X Y [RADIUS]");
            if (words >> point.radius && point.radius <= 0) return fault("a radius is more than 0");
            point.fruitWorth = fruitWorth;
            plan.points.push_back(point);
        } else if (verb == "fruit") {
            if (!(words >> fruitWorth) || fruitWorth < 0) return fault("fruit is: fruit UNITS");
        } else if (verb == "play") {
            std::string line;
            std::getline(words >> std::ws, line);
            if (line.empty()) return fault("play is: play SCRIPT-LINE");
            if (!plan.points.empty() && plan.points.back().goal) return fault("play comes before the goal");
            if (plan.points.empty() || plan.points.back().script.empty())
                plan.points.push_back({{0, 0}, DefaultRadius, false, fruitWorth, ""});
            plan.points.back().script += line + "\n";
        } else if (verb == "goal") {
            if (!plan.points.empty() && plan.points.back().goal) return fault("a plan has one goal");
            plan.points.push_back({{0, 0}, DefaultRadius, true, fruitWorth});
        } else if (!plan.points.empty() && plan.points.back().goal) {
            plan.postlude += text + "\n";
        } else if (plan.points.empty()) {
            plan.prelude += text + "\n";
        } else if (!verb.empty() && verb[0] != '#') {
            return fault("between the points a plan has only via, play, fruit and goal");
        }
    }
    if (plan.points.empty() || !plan.points.back().goal) {
        error = file + ": a plan ends with goal";
        return std::nullopt;
    }
    return plan;
}

int respawns = 0;    // in this process and the copies made of it
bool inCopy = false; // a copy says nothing: only the search's own run reports its progress

/// The game under the search's hands: the keys held, the plan's progress, and the route so far.
class Run {
public:
    Run(App& game, const Plan& toFollow) : app(game), plan(toFollow), runner(game), probe(game.GetWorld()) {}

    bool Play(const std::string& script) { return runner.Run(ReadScript("plan", script)) == 0; }

    void PlayMove(const Move& move) {
        for (int frame = 0; frame < MoveFrames && !Finished(); ++frame) {
            Frame(KeysOf(move, frame));
            Advance();
        }
    }

    /// Runs towards the point aimed at without a new jump, so that a jump is judged once it has come down. A
    /// jump the moves left held is held on, gliding, until it lands: letting go would judge a glide from one
    /// column of wind to the next, or over a wide pit, by the fall that no player would make.
    /// Runs towards the point aimed at without jumping, so that a jump is judged once it has come down. It
    /// stops at the edge of a drop deeper than a step, rather than run off it: a move that has landed on a
    /// block in a row of small ones is judged by where it stands, not by the fall past its end.
    void Rollout() {
        bool gliding = held.contains("space");
        for (int frame = 0; frame < RolloutFrames && !Finished(); ++frame) {
            auto at = Where();
            gliding = gliding && !probe.Flag("grounded").value_or(true);
            std::set<std::string> keys;
            if (at && AimPoint().x > at->x + 0.2f) keys.insert("d");
            if (at && AimPoint().x < at->x - 0.2f) keys.insert("a");
            if (gliding) keys.insert("space");
            int way = !at ? 0 : AimPoint().x > at->x + 0.2f ? 1 : AimPoint().x < at->x - 0.2f ? -1 : 0;
            if (way && !AtLedge(*at, way)) keys.insert(way > 0 ? "d" : "a");
            Frame(keys);
            Advance();
        }
    }

    /// The player stands on the ground and the next step `way` (+1 right, -1 left) finds none within a drop.
    bool AtLedge(Vec2 at, int way) const {
        World& world = app.GetWorld();
        Player* player = world.FindByType<Player>();
        PhysicsWorld* physics = world.FindSystem<PhysicsWorld>();
        if (!player || !physics || !player->isGrounded) return false;
        // What can be stood on: the terrain, blocks and planks (Default), crates.
        LayerMask footing{0};
        for (const char* layer : {"Default", "Ground", "Wall", "Breakable"})
            footing.bits |= 1u << world.LayerIndex(layer);
        // The faster it goes (the jeep), the further ahead it must stop.
        Body* body = player->GetObject().Get<Body>();
        float look = LedgeLook + (body ? std::abs(body->Velocity().x) * LedgeLookTime : 0.0f);
        Vec2 ahead{at.x + static_cast<float>(way) * look, at.y};
        return !physics->Raycast(ahead, {0, -1}, LedgeDepth, footing);
    }

    bool Finished() const { return next >= plan.points.size(); }
    /// A cutscene (a goat's rescue) has taken the player's control: nothing it does counts until it is back.
    bool Held() const {
        Player* player = app.GetWorld().FindByType<Player>();
        return player && !player->Enabled();
    }
    size_t Next() const { return next; }
    double Health() const { return probe.Number("health").value_or(0); }
    int Frames() const { return frames; }
    std::optional<Vec2> Where() const {
        auto x = probe.Number("x"), y = probe.Number("y");
        if (!x || !y) return std::nullopt;
        return Vec2{*x, *y};
    }

    double Score() const {
        double score = static_cast<double>(next) * WaypointWorth;
        score += (probe.Number("health").value_or(0) + excusedHealth) * HeartWorth;
        score -= (respawns - excusedFalls) * FallWorth;
        const Waypoint& aim = plan.points[std::min(next, plan.points.size() - 1)];
        score += probe.Number("fruits").value_or(0) * aim.fruitWorth;
        if (Finished()) return score + GoalWorth - frames;
        auto at = Where();
        if (!at) return score - FallWorth; // between a fall and the respawn
        return score - Distance(*at, AimPoint());
    }

    /// Plays lines of a plan as they stand, keeping track of the keys they leave held and the frames they
    /// take.
    void PlayScript(const std::string& script) {
        std::string release;
        for (const std::string& key : held) release += "key up " + key + "\n";
        if (wait) route += fmt::format("wait {}\n", wait);
        wait = 0;
        route += release + script;
        // What the plan's lines cost on purpose (a `fall` played to prove the respawn) is no fault of the
        // search: left counted, it would steer every look-ahead away from the point that plays them.
        int fallsBefore = respawns;
        double healthBefore = Health();
        if (runner.Run(ReadScript("plan", release + script)) != 0 && !inCopy)
            std::fprintf(stderr, "route: the plan's own lines did not play as written\n");
        excusedFalls += respawns - fallsBefore;
        excusedHealth += std::max(0.0, healthBefore - Health());
        held.clear();
        std::istringstream lines(script);
        std::string verb, how, key;
        for (std::string text; std::getline(lines, text);) {
            std::istringstream words(text);
            words >> verb;
            if (verb == "wait" && words >> how) frames += std::stoi(how);
            if (verb == "key" && words >> how >> key) {
                if (how == "down") held.insert(key);
                if (how == "up") held.erase(key);
            }
        }
    }

    /// The route so far, as a script.
    std::string Route() const {
        std::string text = route;
        if (wait) text += fmt::format("wait {}\n", wait);
        return text;
    }

private:
    void Frame(const std::set<std::string>& keys) {
        std::string script;
        for (const std::string& key : held)
            if (!keys.contains(key)) script += "key up " + key + "\n";
        for (const std::string& key : keys)
            if (!held.contains(key)) script += "key down " + key + "\n";
        if (!script.empty()) {
            if (wait) route += fmt::format("wait {}\n", wait);
            wait = 0;
            route += script;
        }
        held = keys;
        runner.Run(ReadScript("route", script + "wait 1\n"));
        ++wait;
        ++frames;
    }

    Vec2 AimPoint() const {
        const Waypoint& aim = plan.points[next];
        if (!aim.goal) return aim.at;
        EndPoint* goal = app.GetWorld().FindByType<EndPoint>();
        return goal ? goal->GetObject().Position() : Vec2{0, 0};
    }

    bool Reached() const {
        const Waypoint& aim = plan.points[next];
        if (!aim.script.empty()) return true;
        auto at = Where();
        if (!aim.goal) return at && Distance(*at, aim.at) <= aim.radius;
        EndPoint* goal = app.GetWorld().FindByType<EndPoint>();
        Collider* area = goal ? goal->GetObject().Get<Collider>() : nullptr;
        if (!area) return false;
        // The goal takes the player away: the run is over once it has gone from beside the goal, where it was
        // last seen. Being near is not enough, nor is a fall elsewhere.
        if (at) {
            last = *at;
            return false;
        }
        Rect bounds = area->Bounds();
        return last && last->x >= bounds.min.x - 1 && last->x <= bounds.max.x + 1 &&
               last->y >= bounds.min.y - 1 && last->y <= bounds.max.y + 1;
    }

    void Advance() {
        while (!Finished() && Reached()) {
            const Waypoint& aim = plan.points[next];
            if (!aim.script.empty()) {
                PlayScript(aim.script);
            } else if (!aim.goal) {
                Vec2 at = *Where();
                // Loose bounds: the replay must pass near the point, not hit it to the hundredth.
                route += fmt::format("wait {}\n# via {:g} {:g}\nexpect x > {:.2f}\nexpect x < {:.2f}\n", wait,
                                     aim.at.x, aim.at.y, at.x - 1, at.x + 1);
                wait = 0;
                if (!inCopy)
                    std::printf("route: point %zu of %zu after %.2f s\n", next + 1, plan.points.size(),
                                frames / 60.0);
            }
            ++next;
        }
    }

    App& app;
    const Plan& plan;
    ScriptRunner runner;
    GameProbe probe;
    std::set<std::string> held;
    size_t next = 0;
    int frames = 0;
    int wait = 0;         // frames since the last line of the route
    int excusedFalls = 0; // falls and hearts lost in the plan's own lines
    double excusedHealth = 0;
    std::string route;
    mutable std::optional<Vec2> last;
};

/// Runs `work` in a copy of this process and hands back what it wrote, or Lost if it failed or hung.
struct Copy {
    pid_t pid = -1;
    int pipe = -1;
};

template <typename Work> Copy StartCopy(Work&& work) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        inCopy = true;
        ::close(ends[0]);
        double score = work();
        ssize_t written = ::write(ends[1], &score, sizeof score);
        _exit(written == sizeof score ? 0 : 1);
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return {};
    }
    return {pid, ends[0]};
}

double FinishCopy(const Copy& copy) {
    if (copy.pid < 0) return Lost;
    double score = Lost;
    pollfd wanted{copy.pipe, POLLIN, 0};
    if (poll(&wanted, 1, ChildSeconds * 1000) == 1) {
        double read = 0;
        if (::read(copy.pipe, &read, sizeof read) == sizeof read) score = read;
    } else {
        kill(copy.pid, SIGKILL);
    }
    ::close(copy.pipe);
    int status = 0;
    while (waitpid(copy.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return score;
}

/// The best score reachable within `depth` more moves, one copy at a time.
double Explore(Run& run, int depth) {
    if (depth == 0 || run.Finished()) {
        // Where the moves themselves got to breaks ties between runs that end at the same wall.
        double near = run.Score();
        run.Rollout();
        return run.Score() + NearWorth * near;
    }
    double best = Lost;
    for (size_t i = 0; i < LookAheadMoves; ++i) {
        const Move& move = Moves()[i];
        double score = FinishCopy(StartCopy([&] {
            run.PlayMove(move);
            return Explore(run, depth - 1);
        }));
        best = std::max(best, score);
    }
    return best;
}

/// What the route passed by: the fruit, stars and pieces still in the level at the goal, for the points a
/// route that collects still needs.
void ReportLeftBehind(World& world) {
    auto report = [](const char* what, Object& object) {
        std::printf("route: left behind: %s at %.1f %.1f\n", what, object.Position().x, object.Position().y);
    };
    for (Fruit_Item* fruit : world.FindAllByType<Fruit_Item>())
        if (!fruit->IsMovingToUI()) report("fruit", fruit->GetObject());
    for (HiddenStar* star : world.FindAllByType<HiddenStar>()) report("hidden star", star->GetObject());
    for (PuzzlePiece* piece : world.FindAllByType<PuzzlePiece>()) report("puzzle piece", piece->GetObject());
}

} // namespace

int SearchRoute(App& app, const std::string& planFile, const std::string& outFile, int atOnce) {
    std::string error;
    auto plan = ReadPlan(planFile, error);
    if (!plan) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    PlayerManager::OnPlayerRespawn().push_back([] { ++respawns; });
    Run run(app, *plan);
    if (!run.Play(plan->prelude)) return 1;
    respawns = 0; // the first spawn is no fall

    double best = Lost;
    int stuck = 0, held = 0;
    while (!run.Finished()) {
        // Waited out with no keys held, so that the way after it is searched from where the player was left.
        if (!run.Held()) {
            held = 0;
        } else if (++held <= HeldLimit) {
            run.PlayMove({0, Action::None});
            continue;
        }
        // Every first move at once (or as many at a time as allowed), each in its own copy that looks
        // further ahead in turn.
        size_t batch = atOnce > 0 ? static_cast<size_t>(atOnce) : Moves().size();
        size_t chosen = 0;
        double score = Lost;
        for (size_t first = 0; first < Moves().size(); first += batch) {
            std::vector<Copy> copies;
            for (size_t i = first; i < std::min(first + batch, Moves().size()); ++i)
                copies.push_back(StartCopy([&] {
                    run.PlayMove(Moves()[i]);
                    return Explore(run, stuck >= DeepAfter ? 1 : 0);
                }));
            for (size_t i = 0; i < copies.size(); ++i) {
                double each = FinishCopy(copies[i]);
                if (each > score) score = each, chosen = first + i;
            }
        }
        if (score == Lost) {
            std::fprintf(stderr, "route: every move fails after %d frames\n", run.Frames());
            return 1;
        }
        size_t before = run.Next();
        double healthBefore = run.Health();
        run.PlayMove(Moves()[chosen]);
        // A heart lost on the way itself puts the look-aheads that kept it out of reach for good: the gain is
        // counted afresh from here, or a hit that could not be dodged would end a search that still gets on.
        if (run.Health() < healthBefore) best = Lost;
        // A point passed is progress even when a look-ahead had already seen it: a wait for a log or a lift
        // to come round lets the look-ahead find the point long before the route itself gets there.
        bool passed = run.Next() > before;
        stuck = score > best + 0.01 || passed ? 0 : stuck + 1;
        best = std::max(best, score);
        if (stuck > StuckLimit) {
            auto at = run.Where();
            std::fprintf(stderr, "route: stuck at %.1f %.1f on the way to point %zu after %d frames\n",
                         at ? at->x : 0.0f, at ? at->y : 0.0f, run.Next() + 1, run.Frames());
            // The way as far as it got, to be played and looked at.
            std::ofstream(outFile + ".part") << plan->prelude << run.Route();
            return 1;
        }
    }
    std::ofstream out(outFile);
    out << "# Found by `fernfoot-tool route " << planFile << "`: remake it with the same command.\n"
        << plan->prelude << run.Route() << plan->postlude;
    if (!out) {
        std::fprintf(stderr, "%s: cannot write the route\n", outFile.c_str());
        return 1;
    }
    std::printf("route: %d frames (%.2f s) to the goal, with %d fall(s), written to %s\n", run.Frames(),
                run.Frames() / 60.0, respawns, outFile.c_str());
    ReportLeftBehind(app.GetWorld());
    return 0;
}

} // namespace ff::tool
