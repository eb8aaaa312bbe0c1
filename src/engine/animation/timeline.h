#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_call.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ff {

class World;

/// A cutscene as data: what happens to which scene objects, and when.
///
/// Each track names its object by a path from the player's object (`Actor`, `Canvas/Bars`) or from the top of
/// the scene (`/Camera`). Eased keys move it (`position`, `rotation`, `scale`, a UI element's `anchored`
/// position, a canvas group's `alpha`); cues happen once, as the playhead passes them (`active`, `mirrored`,
/// `play` an animator state from its start, `trigger` an animator trigger, `music` a looping clip that stops
/// with the timeline or when its object goes inactive, and `signal` an operation by name with an argument).
struct TimelineAsset {
    enum class Property { Position, Rotation, Scale, Anchored, Alpha };
    struct Motion {
        std::string target;
        Property property = Property::Position;
        Track track; // its keys; the object is left alone before the first
    };
    struct Cue {
        enum class Kind { Active, Mirrored, Play, Trigger, Music, Signal };
        float time = 0; // seconds from the start
        Kind kind = Kind::Active;
        std::string target;
        bool flag = false;    // active, mirrored
        std::string name;     // state, trigger, clip or operation
        std::string argument; // a signal's argument, as data wrote it
    };

    float length = 1; // seconds; the timeline stops by itself here
    std::vector<Motion> motions;
    std::vector<Cue> cues; // in time order

    /// Reads a timeline file (or a cached copy); a broken one throws a DataError naming its line.
    static std::shared_ptr<const TimelineAsset> Load(World& world, const std::string& path);
    static TimelineAsset Parse(const YAML::Node& root, const std::string& file);
};

/// Plays a timeline over the scene. It announces `stopped` (code) and `onStopped` (data) both when it reaches
/// its end and when it is stopped while playing.
class TimelinePlayer : public Component {
public:
    static void Describe(Schema<TimelinePlayer>& schema) {
        schema.Field("timeline", &TimelinePlayer::timelinePath)
            .Field("playOnAwake", &TimelinePlayer::playOnAwake)
            .Field("onStopped", &TimelinePlayer::onStopped)
            .Operation("Play", &TimelinePlayer::Play)
            .Operation("Stop", &TimelinePlayer::Stop);
    }
    using StoppedHandler = std::function<void(TimelinePlayer&)>;

    /// From the start, also when already playing.
    void Play();
    /// Where it is; announces `stopped` if it was playing.
    void Stop();
    bool IsPlaying() const { return playing; }
    float Time() const { return time; } // seconds into the timeline
    float Duration() const;             // seconds; 0 without a timeline

    /// Handlers of the "stopped" notice, in the order added; each is called with this player.
    std::vector<StoppedHandler> stopped;
    std::vector<UiCall> onStopped;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Moves the playhead on by `dt` seconds of game time; the animation system calls it once a frame.
    void Advance(float dt);

private:
    Object* Resolve(const std::string& path) const;
    void ApplyMotions(float at);
    void FireCues(float from, float to, bool inclusiveFrom);
    void Fire(const TimelineAsset::Cue& cue);
    void StartMusic(const TimelineAsset::Cue& cue, Object* holder);
    void WatchMusic();
    void StopMusic();
    void End();

    std::string timelinePath;
    bool playOnAwake = false;
    std::shared_ptr<const TimelineAsset> asset;
    bool playing = false;
    float time = 0;
    unsigned run =
        0; // bumped by every Play and Stop, so a cue that restarts or stops the timeline ends the pass
    int musicVoice = -1;
    Ref<Object> musicHolder;
    bool musicOn = false;
    mutable std::set<std::string> missing; // track objects not found, each reported once a play
};

} // namespace ff
