#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Object;

/// One keyed property of one part over a clip.
struct Track {
    enum class Property { Position, Rotation, Scale, Active, Colour };
    std::string target; // child path from the animated object; "" for the object itself
    Property property = Property::Position;
    struct Key {
        float time;
        glm::vec4 value;
        bool step; // hold until the next key instead of easing
    };
    std::vector<Key> keys;
    glm::vec4 Sample(float time) const;
};

/// An operation a clip calls at a time, with the argument the data gives it (`[0.2, PlaySFX, 44]`).
struct ClipEvent {
    float time = 0; // seconds into the clip
    std::string operation;
    OperationArgument argument;
};

struct Clip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// A state machine over named parameters; each state plays a clip.
struct AnimatorController {
    enum class ParameterType { Bool, Int, Float, Trigger };
    struct Condition {
        std::string parameter;
        enum class Test { True, False, Greater, Less } test = Test::True;
        float threshold = 0;
    };
    struct Transition {
        std::string from; // "any" for every state
        std::string to;
        std::vector<Condition> conditions;
        float exitTime = -1; // passes of the clip that must have played; -1 for none
        float blend = 0.08f; // seconds of cross-fade
    };
    std::map<std::string, ParameterType> parameters;
    std::map<std::string, std::string> stateClips;
    std::string entry;
    std::vector<Transition> transitions;
    std::map<std::string, Clip> clips;

    static std::shared_ptr<const AnimatorController> Load(class World& world, const std::string& path);
};

/// Plays its controller's clips on the object's parts and calls the clips' events by name.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema) {
        schema.Field("controller", &Animator::controllerPath)
            .Field("speed", &Animator::speed)
            .Field("entry", &Animator::entry);
    }

    // Parameters are set by name every frame: a name already known costs no allocation.
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    const std::string& State() const { return state; }
    float StateTime() const { return stateTime; }
    float speed = 1; // 0 stops clips and their events

    void Awake() override;
    void OnEnable() override;
    /// Advances the clip; the animation system calls it once a frame after the timers.
    void Advance(float dt);
    /// Jumps to a state at `time` seconds into its clip and poses the parts there at once, without a blend
    /// and without the clip's events (pictures of the clips, tests).
    void Play(const std::string& stateName, float time);

private:
    struct Rest {
        Object* object;
        Vec2 position;
        float rotation;
        Vec2 scale;
        bool active;
        bool activeKeyed = false;
        class Sprite* sprite = nullptr; // what a colour track tints
        Colour colour;
    };
    void Enter(const std::string& next, float blend);
    void RestorePose();
    bool Holds(const AnimatorController::Condition& condition) const;
    void Apply(const Clip& clip, float time, float weight);
    void FireEvents(const Clip& clip, float from, float to);
    Object* Target(const std::string& path);

    std::string controllerPath;
    std::string entry; // state to start in, when not the controller's own entry
    std::shared_ptr<const AnimatorController> controller;
    float& Value(std::string_view name);
    std::map<std::string, float, std::less<>> values;
    std::map<std::string, Rest> rests;
    std::string state;
    float stateTime = 0;
    std::string previous;
    float previousTime = 0;
    float blendLeft = 0, blendTotal = 0;
};

} // namespace ff
