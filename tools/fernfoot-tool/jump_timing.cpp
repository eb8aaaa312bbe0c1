#include "jump_timing.h"

#include "engine/base/math.h"
#include "game_probe.h"
#include "platform/app.h"
#include "script_runner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ff::tool {

namespace {

constexpr int Shift = 6 / 2;       // frames either way: a window of a tenth of a second around the press
constexpr int LongestSpan = 120;   // frames after the press that a copy plays at most
constexpr int ShortestSpan = 20;   // frames after the press that a copy plays at least
constexpr int GroundedWithin = 6;  // frames before a press that the route stood on the ground, for a jump
constexpr float Near = 1.5f;       // units from the route's own path that still count as the same way
constexpr int CopySeconds = 60;    // a copy that has not answered by then is taken as lost
constexpr size_t MostInFlight = 0; // copies playing on while the replay goes on: none, on a shared machine
const std::string JumpKey = "space";

using Keys = std::set<std::string>;

/// Where the player is at the end of a frame, and how it is doing.
struct State {
    bool alive = false, grounded = false;
    bool wentAway = false; // the player was gone for a while: a fall, or the goal
    float x = 0, y = 0, health = 0;
    int frame = 0; // the frame it was taken after
};

/// A route split into the lines played as they stand and, after them, the keys held in each frame.
struct Timeline {
    std::vector<ScriptLine> prelude;
    std::vector<Keys> frames;
    std::vector<std::vector<ScriptLine>> checks; // the expect lines after each frame
};

bool InPrelude(const std::string& verb) {
    return verb == "open" || verb == "click" || verb == "store" || verb == "touch" || verb == "pad";
}

std::optional<Timeline> ReadTimeline(const std::vector<ScriptLine>& lines, std::string& error) {
    Timeline timeline;
    size_t start = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (InPrelude(lines[i].verb)) start = i + 1;
    timeline.prelude.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
    Keys held;
    std::vector<ScriptLine> pending;
    for (size_t i = start; i < lines.size(); ++i) {
        const ScriptLine& line = lines[i];
        if (line.verb == "key" && line.words.size() == 2) {
            if (line.words[0] == "down") held.insert(line.words[1]);
            if (line.words[0] == "up") held.erase(line.words[1]);
        } else if (line.verb == "wait" && line.words.size() == 1) {
            int count = std::stoi(line.words[0]);
            for (int frame = 0; frame < count; ++frame) {
                timeline.frames.push_back(held);
                timeline.checks.emplace_back();
            }
        } else if (line.verb == "expect") {
            // Checked after the frame before it; the first lines' checks go with the prelude.
            if (timeline.checks.empty())
                timeline.prelude.push_back(line);
            else
                timeline.checks.back().push_back(line);
        } else if (line.verb != "print" && line.verb != "shot") {
            error = fmt::format(
                "{}: after the scene opens a route for timing holds only keys, waits and checks", line.where);
            return std::nullopt;
        }
    }
    return timeline;
}

/// One press of the jump key: the first frame it is held and the first frame after it.
struct Press {
    int down, up;
};

std::vector<Press> Presses(const Timeline& timeline) {
    std::vector<Press> presses;
    int count = static_cast<int>(timeline.frames.size());
    for (int frame = 0; frame < count; ++frame) {
        bool held = timeline.frames[frame].contains(JumpKey);
        bool before = frame > 0 && timeline.frames[frame - 1].contains(JumpKey);
        if (!held || before) continue;
        int up = frame;
        while (up < count && timeline.frames[up].contains(JumpKey)) ++up;
        presses.push_back({frame, up});
    }
    return presses;
}

/// The game driven frame by frame from a timeline of held keys.
class Replay {
public:
    explicit Replay(App& game) : runner(game), probe(game.GetWorld()) {}

    int Play(const std::vector<ScriptLine>& lines) { return runner.Run(lines); }

    void Frame(const Keys& keys) {
        std::string script;
        for (const std::string& key : held)
            if (!keys.contains(key)) script += "key up " + key + "\n";
        for (const std::string& key : keys)
            if (!held.contains(key)) script += "key down " + key + "\n";
        held = keys;
        runner.Run(ReadScript("timing", script + "wait 1\n"));
    }

    State Now() const {
        auto x = probe.Number("x"), y = probe.Number("y");
        State state;
        state.alive = x && y;
        state.x = x.value_or(0);
        state.y = y.value_or(0);
        state.health = probe.Number("health").value_or(0);
        state.grounded = probe.Flag("grounded").value_or(false);
        return state;
    }

private:
    ScriptRunner runner;
    GameProbe probe;
    Keys held;
};

/// A copy of the game playing one press moved, and what it answered.
struct Trial {
    Press press;
    int shift;
    int end;  // the frame after the last one the copy plays, unless it is still in the air then
    int last; // the frame after the last one it may play, waiting for it to land
    pid_t pid = -1;
    int pipe = -1;
    std::optional<State> answer;
};

/// The keys a copy holds in its frame `frame` when the press and everything after it come `shift` frames
/// sooner (less than 0) or later: a player a little early or late, who then plays on as the route does. A
/// late press keeps to the keys held before it until then.
Keys Shifted(const Timeline& timeline, const Press& press, int shift, int frame) {
    int count = static_cast<int>(timeline.frames.size());
    if (frame >= press.down + shift) return timeline.frames[std::min(frame - shift, count - 1)];
    if (frame < press.down) return timeline.frames[frame];
    Keys keys = press.down > 0 ? timeline.frames[press.down - 1] : Keys{};
    keys.erase(JumpKey);
    return keys;
}

void Start(Trial& trial, Replay& replay, const Timeline& timeline, int from) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        ::close(ends[0]);
        // The copy's frames run `shift` ahead of or behind the route's from the press on.
        int frame = from;
        bool away = false;
        for (; frame < trial.end + trial.shift; ++frame) {
            replay.Frame(Shifted(timeline, trial.press, trial.shift, frame));
            away = away || !replay.Now().alive;
        }
        // Judged where it lands: a jump that is still rising at the end of the span may yet fall short.
        for (; frame < trial.last + trial.shift && replay.Now().alive && !replay.Now().grounded; ++frame)
            replay.Frame(Shifted(timeline, trial.press, trial.shift, frame));
        State state = replay.Now();
        state.wentAway = away;
        state.frame = frame - 1 - trial.shift; // the route's frame it answers to
        ssize_t written = ::write(ends[1], &state, sizeof state);
        _exit(written == sizeof state ? 0 : 1);
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return;
    }
    trial.pid = pid;
    trial.pipe = ends[0];
}

void Finish(Trial& trial) {
    if (trial.pid < 0) return;
    pollfd wanted{trial.pipe, POLLIN, 0};
    State state;
    if (poll(&wanted, 1, CopySeconds * 1000) == 1 && ::read(trial.pipe, &state, sizeof state) == sizeof state)
        trial.answer = state;
    else
        kill(trial.pid, SIGKILL);
    ::close(trial.pipe);
    int status = 0;
    while (waitpid(trial.pid, &status, 0) < 0 && errno == EINTR) {
    }
    trial.pid = -1;
}

/// Why a moved press went worse than the route, or nothing when it went as well: the same way, or another
/// that is neither lower nor further back than every place the route passed meanwhile (a higher board).
std::optional<std::string> Judge(const Trial& trial, const std::vector<State>& path) {
    if (!trial.answer) return "the copy of the game failed";
    const State& copy = *trial.answer;
    const State& route = path[copy.frame];
    if (copy.health < route.health)
        return fmt::format("it {} (on {:g} health, the route on {:g})", copy.wentAway ? "falls" : "is hurt",
                           copy.health, route.health);
    // Gone with every heart kept: through the goal, as the route goes.
    if (!copy.alive) return std::nullopt;
    int first = std::max(0, trial.end - 1 - Shift);
    int last = std::min(static_cast<int>(path.size()) - 1, copy.frame + Shift);
    // Which way the route goes over the span: its progress is along x, either way.
    float way = path[copy.frame].x - path[trial.press.down].x;
    float sign = way > 0 ? 1.0f : way < 0 ? -1.0f : 0.0f;
    float nearest = std::numeric_limits<float>::infinity();
    float lowest = nearest, leastOn = nearest;
    for (int frame = first; frame <= last; ++frame) {
        const State& at = path[frame];
        if (!at.alive) continue;
        nearest = std::min(nearest, Distance(Vec2{copy.x, copy.y}, Vec2{at.x, at.y}));
        lowest = std::min(lowest, at.y);
        leastOn = std::min(leastOn, sign * at.x);
    }
    if (nearest <= Near) return std::nullopt;
    if (copy.y < lowest - Near)
        return fmt::format("it ends at {:.1f} {:.1f}, below the route's way (at {:.1f} {:.1f})", copy.x,
                           copy.y, route.x, route.y);
    if (sign != 0 && sign * copy.x < leastOn - Near)
        return fmt::format("it ends at {:.1f} {:.1f}, behind the route's way (at {:.1f} {:.1f})", copy.x,
                           copy.y, route.x, route.y);
    return std::nullopt;
}

} // namespace

int CheckJumpTiming(App& app, const std::string& routeFile) {
    std::ifstream in(routeFile);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the route\n", routeFile.c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto timeline = ReadTimeline(ReadScript(routeFile, text.str()), error);
    if (!timeline) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Replay replay(app);
    if (replay.Play(timeline->prelude) != 0) return 1;

    std::vector<Press> presses = Presses(*timeline);
    int count = static_cast<int>(timeline->frames.size());
    // Each press is tried early and late; a trial starts at the frame its moved press or the press itself
    // comes first, and plays on to the next press.
    std::vector<Trial> trials;
    for (size_t i = 0; i < presses.size(); ++i) {
        int next = i + 1 < presses.size() ? presses[i + 1].down : count;
        for (int shift : {-Shift, Shift}) {
            int end = std::clamp(next, presses[i].down + ShortestSpan, presses[i].down + LongestSpan);
            if (presses[i].down + shift < 0) continue;
            int last = std::min(presses[i].down + LongestSpan, count);
            trials.push_back({presses[i], shift, std::min(end, last), last});
        }
    }
    auto startOf = [](const Trial& trial) {
        return std::min(trial.press.down, trial.press.down + trial.shift);
    };
    std::stable_sort(trials.begin(), trials.end(),
                     [&](const Trial& a, const Trial& b) { return startOf(a) < startOf(b); });
    std::vector<State> path;
    std::deque<Trial*> inFlight;
    size_t started = 0;
    int faults = 0;
    for (int frame = 0; frame < count; ++frame) {
        while (started < trials.size() && startOf(trials[started]) <= frame) {
            Start(trials[started], replay, *timeline, frame);
            inFlight.push_back(&trials[started]);
            if (inFlight.size() > MostInFlight) {
                Finish(*inFlight.front());
                inFlight.pop_front();
            }
            ++started;
        }
        replay.Frame(timeline->frames[frame]);
        path.push_back(replay.Now());
        if (!timeline->checks[frame].empty() && replay.Play(timeline->checks[frame]) != 0) ++faults;
    }
    for (Trial* trial : inFlight) Finish(*trial);
    if (faults) std::fprintf(stderr, "timing: the route itself does not replay as written\n");

    // Only a jump from the ground is held to its timing: a press in the air glides, or is kept for the
    // landing, and the route's hops from landing to landing are its own haste, not the level's demand.
    // A press just after running off an edge still jumps, and is the one most in need of room.
    auto fromGround = [&](const Press& press) {
        for (int frame = std::max(0, press.down - GroundedWithin); frame < press.down; ++frame)
            if (path[frame].grounded) return true;
        return false;
    };
    int tight = 0;
    for (const Trial& trial : trials) {
        if (!fromGround(trial.press)) continue;
        auto why = Judge(trial, path);
        if (!why) continue;
        const State& at = path[trial.press.down];
        std::printf("timing: the jump at %.2f s (%.1f %.1f) pressed %d frames %s: %s\n",
                    trial.press.down / 60.0, at.x, at.y, std::abs(trial.shift),
                    trial.shift < 0 ? "earlier" : "later", why->c_str());
        ++tight;
    }
    long grounded = std::count_if(presses.begin(), presses.end(), fromGround);
    std::printf("timing: %ld jumps from the ground, %d moved press(es) that go another way\n", grounded,
                tight);
    return faults + tight;
}

} // namespace ff::tool
