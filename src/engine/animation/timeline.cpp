/*
 * Reads timelines from YAML and plays them over scene objects. Parse turns each track into
 * motions, which are sampled, and cues, which fire once as time passes them; Load shares the asset
 * by path. A player starts with Play, is moved on by Advance and finishes in Stop, which Advance
 * also reaches at the end. A cue may stop or restart the very player that fires it, so each start
 * and stop raises `run`, and code that fires cues compares it before going on.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/world_audio.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <map>

namespace ff {

namespace {

using Property = TimelineAsset::Property;
using CueKind = TimelineAsset::Cue::Kind;

const std::map<std::string, Property>& MotionNames() {
    static const std::map<std::string, Property> names{{"position", Property::Position},
                                                       {"rotation", Property::Rotation},
                                                       {"scale", Property::Scale},
                                                       {"anchored", Property::Anchored},
                                                       {"alpha", Property::Alpha}};
    return names;
}

const std::map<std::string, CueKind>& CueNames() {
    static const std::map<std::string, CueKind> names{
        {"active", CueKind::Active},   {"mirrored", CueKind::Mirrored}, {"play", CueKind::Play},
        {"trigger", CueKind::Trigger}, {"music", CueKind::Music},       {"signal", CueKind::Signal}};
    return names;
}

[[noreturn]] void Fail(const std::string& file, const YAML::Node& at, const std::string& what) {
    throw DataError(fmt::format("{}:{}: {}", file, at.Mark().line + 1, what));
}

// A single number fills both x and y, so `2` as a scale is even on both axes; rotation and alpha
// read x alone.
glm::vec4 ReadVector(const YAML::Node& node) {
    if (node.IsScalar()) return {node.as<float>(), node.as<float>(), 0, 0};
    glm::vec4 v{0, 0, 0, 1};
    for (size_t i = 0; i < node.size() && i < 4; ++i) v[static_cast<int>(i)] = node[i].as<float>();
    return v;
}

TimelineAsset::Motion ReadMotion(const std::string& target, Property property, const YAML::Node& keys,
                                 const std::string& file) {
    TimelineAsset::Motion motion{target, property, {}};
    for (auto key : keys) {
        if (!key.IsSequence() || key.size() < 2)
            Fail(file, key, "a key is [time, value] or [time, value, step]");
        bool step = key.size() > 2 && key[2].as<std::string>() == "step";
        motion.track.keys.push_back({key[0].as<float>(), ReadVector(key[1]), step});
    }
    // Sample needs ascending times. The stable sort keeps keys of equal time in file order, so the
    // later one written is the value jumped to.
    std::stable_sort(motion.track.keys.begin(), motion.track.keys.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    return motion;
}

TimelineAsset::Cue ReadCue(const std::string& target, CueKind kind, const YAML::Node& key,
                           const std::string& file) {
    if (!key.IsSequence() || key.size() < 2) Fail(file, key, "a cue is [time, value]");
    TimelineAsset::Cue cue;
    cue.time = key[0].as<float>();
    cue.kind = kind;
    cue.target = target;
    // The kind decides which field the value goes to: a flag for these two, a name for the rest.
    // Only a signal reads a third entry, its argument.
    if (kind == CueKind::Active || kind == CueKind::Mirrored)
        cue.flag = key[1].as<bool>();
    else
        cue.name = key[1].as<std::string>();
    if (kind == CueKind::Signal && key.size() > 2) cue.argument = key[2].as<std::string>();
    return cue;
}

// One track may mix motions and cues for its target. A key that is in neither table is an error,
// so a misspelt name isn't passed over in silence.
void ReadTrack(TimelineAsset& asset, const YAML::Node& track, const std::string& file) {
    if (!track["target"]) Fail(file, track, "a track needs a 'target'");
    std::string target = track["target"].as<std::string>();
    for (auto entry : track) {
        std::string key = entry.first.as<std::string>();
        if (key == "target") continue;
        if (auto motion = MotionNames().find(key); motion != MotionNames().end())
            asset.motions.push_back(ReadMotion(target, motion->second, entry.second, file));
        else if (auto cue = CueNames().find(key); cue != CueNames().end())
            for (auto k : entry.second) asset.cues.push_back(ReadCue(target, cue->second, k, file));
        else
            Fail(file, entry.first, fmt::format("unknown timeline track '{}'", key));
    }
}

} // namespace

TimelineAsset TimelineAsset::Parse(const YAML::Node& root, const std::string& file) {
    TimelineAsset asset;
    try {
        if (!root.IsMap()) Fail(file, root, "a timeline is a map with 'length' and 'tracks'");
        asset.length = root["length"].as<float>(1);
        // Written as a negation so that a NaN length is refused too.
        if (!(asset.length > 0)) Fail(file, root["length"], "a timeline's length is above 0");
        for (auto track : root["tracks"]) ReadTrack(asset, track, file);
    } catch (const YAML::Exception& bad) {
        // Wrong value types surface as YAML exceptions; turned into DataError they reach the one
        // handler in Awake with file and line.
        throw DataError(fmt::format("{}:{}: {}", file, bad.mark.line + 1, bad.msg));
    }
    // Cues of different tracks are merged by time, and those at the same time fire in file order.
    std::stable_sort(asset.cues.begin(), asset.cues.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return asset;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(World& world, const std::string& path) {
    // The players own the asset; its entry expires with the last of them, and the next Load reads
    // the path again.
    static std::map<std::string, std::weak_ptr<const TimelineAsset>> cache;
    if (auto cached = cache[path].lock()) return cached;
    auto asset = std::make_shared<const TimelineAsset>(Parse(loader::LoadYaml(world, path), path));
    cache[path] = asset;
    return asset;
}

// ---------------------------------------------------------------------------------------------------------------

float TimelinePlayer::Duration() const { return asset ? asset->length : 0; }

void TimelinePlayer::Awake() {
    if (timelinePath.empty()) {
        log::Error("{}: a timeline player needs a 'timeline'", GetObject().Path());
        return;
    }
    try {
        asset = TimelineAsset::Load(GetWorld(), timelinePath);
    } catch (const DataError& error) {
        log::Error("{}", error.what());
    }
}

void TimelinePlayer::Start() {
    if (playOnAwake) Play();
}

void TimelinePlayer::OnDisable() {
    // Switched off (its scene going, too) it ends where it is, without the notice: nobody is left to hear it.
    if (!playing) return;
    // Ends a FireCues loop that may be running further up the stack, as when a cue switches off
    // this player's own object.
    ++run;
    playing = false;
    StopMusic();
}

// StopMusic keeps the voice for the next music cue, so it is given back only here. A negative
// number means none was made.
void TimelinePlayer::OnDestroy() {
    auto* audio = GetWorld().FindSystem<WorldAudio>();
    if (audio && musicVoice >= 0) audio->DestroyVoice(musicVoice);
    musicVoice = -1;
}

void TimelinePlayer::Play() {
    if (!asset) return;
    if (auto* system = GetWorld().FindSystem<AnimationSystem>()) system->Register(*this);
    StopMusic();
    // Raised before anything fires, so a loop left over from the run being restarted sees the
    // change and returns.
    ++run;
    playing = true;
    time = 0;
    // Lets each run report a missing target once more.
    missing.clear();
    unsigned thisRun = run;
    ApplyMotions(0);
    // Advance leaves out the start of its span, so cues at time 0 need this inclusive call.
    FireCues(0, 0, true);
    if (run == thisRun && playing && asset->length <= 0) End();
}

void TimelinePlayer::Stop() {
    if (!playing) return;
    // The state is settled before the handlers run: one that calls Stop returns at once, and one
    // that calls Play starts a new run that nothing below resets.
    ++run;
    playing = false;
    StopMusic();
    for (size_t i = 0; i < stopped.size(); ++i) stopped[i](*this); // a handler may add another
    CallAll(GetWorld(), onStopped);
}

void TimelinePlayer::Advance(float dt) {
    if (!playing || !asset) return;
    unsigned thisRun = run;
    float from = time;
    // Held at the length so the last pose is exact and cues there still fire: with length 2, time
    // 1.95 and dt 0.1 the span is 1.95 to 2.
    time = std::min(time + dt, asset->length);
    ApplyMotions(time);
    FireCues(from, time, false);
    if (run != thisRun || !playing) return; // a cue stopped or restarted it
    WatchMusic();
    if (time >= asset->length) End();
}

void TimelinePlayer::End() {
    // Reaching the end is a stop like any other: the music goes and `stopped` is announced.
    Stop();
}

// An empty path or "." is the player's own object, a leading "/" searches from the world, and the
// rest is looked up below the player. `missing` limits the error to once per path and run, as
// motions resolve their target each frame.
Object* TimelinePlayer::Resolve(const std::string& path) const {
    Object* found = nullptr;
    if (path.empty() || path == ".")
        found = &GetObject();
    else if (path[0] == '/')
        found = GetWorld().FindByPath(path.substr(1));
    else
        found = GetObject().Find(path);
    if (!found && missing.insert(path).second)
        log::Error("{}: no object '{}' for a timeline track", timelinePath, path);
    return found;
}

void TimelinePlayer::ApplyMotions(float at) {
    for (auto& motion : asset->motions) {
        // Before its first key a motion leaves the object alone. From then on it writes the
        // sampled value itself, not an offset from a rest pose as Animator does.
        if (motion.track.keys.empty() || at < motion.track.keys.front().time) continue;
        Object* object = Resolve(motion.target);
        if (!object) continue;
        glm::vec4 v = motion.track.Sample(at);
        switch (motion.property) {
        case Property::Position:
            object->SetLocalPosition({v.x, v.y});
            break;
        case Property::Rotation:
            object->SetLocalRotation(v.x);
            break;
        case Property::Scale:
            object->SetLocalScale({v.x, v.y});
            break;
        case Property::Anchored:
            // An object without the component is passed over without an error, and likewise for
            // alpha.
            if (auto* rect = object->Get<UiRect>()) rect->anchoredPosition = {v.x, v.y};
            break;
        case Property::Alpha:
            if (auto* group = object->Get<CanvasGroup>()) group->alpha = v.x;
            break;
        }
    }
}

void TimelinePlayer::FireCues(float from, float to, bool inclusiveFrom) {
    unsigned thisRun = run;
    for (auto& cue : asset->cues) {
        // The span leaves out `from` and takes in `to`, so a cue on the border of two frames fires
        // in the first of them only.
        bool due = (inclusiveFrom ? cue.time >= from : cue.time > from) && cue.time <= to;
        if (!due) continue;
        Fire(cue);
        // The cue stopped or restarted the player; the remaining ones belong to a run that is
        // over.
        if (run != thisRun) return;
    }
}

void TimelinePlayer::Fire(const TimelineAsset::Cue& cue) {
    Object* object = Resolve(cue.target);
    if (!object) return;
    switch (cue.kind) {
    case CueKind::Active:
        object->SetActive(cue.flag);
        break;
    case CueKind::Mirrored:
        object->SetMirrored(cue.flag);
        break;
    case CueKind::Play:
        if (auto* animator = object->Get<Animator>()) animator->Play(cue.name, 0);
        break;
    case CueKind::Trigger:
        if (auto* animator = object->Get<Animator>()) animator->SetTrigger(cue.name);
        break;
    case CueKind::Music:
        StartMusic(cue, object);
        break;
    case CueKind::Signal:
        UiCall{object, cue.name, cue.argument}.Call(GetWorld());
        break;
    }
}

void TimelinePlayer::StartMusic(const TimelineAsset::Cue& cue, Object* holder) {
    auto* audio = GetWorld().FindSystem<WorldAudio>();
    if (!audio) return;
    // One voice serves the player's whole life, so a later music cue plays on the same voice.
    if (musicVoice < 0) musicVoice = audio->CreateVoice("Music");
    audio->Play(musicVoice, cue.name, true);
    musicHolder = holder;
    musicOn = true;
}

void TimelinePlayer::WatchMusic() {
    // The music belongs to its object: switching that off (a skip does) silences it.
    if (musicOn && (!musicHolder || !musicHolder->ActiveInHierarchy())) StopMusic();
}

// Can be called with no music on: the voice is stopped only if a cue started it, and then kept for
// reuse.
void TimelinePlayer::StopMusic() {
    auto* audio = GetWorld().FindSystem<WorldAudio>();
    if (audio && musicOn) audio->Stop(musicVoice);
    musicHolder = nullptr;
    musicOn = false;
}

} // namespace ff
