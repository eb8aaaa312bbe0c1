/*
 * Loads state machines from YAML and plays them on an object's parts. The readers at the top turn
 * the data into an AnimatorController and check the names in it; Load shares the result between
 * animators with the same path. At run time Advance moves the clock, fires events, takes at most
 * one transition and then poses the parts: it puts them back to the rest values kept in `rests`
 * and applies the clips over those. Target must therefore record a part's rest values before a
 * clip first writes to it.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace ff {

namespace {

float Smooth(float t) { return t * t * (3 - 2 * t); }

/// An event's argument, read as whichever kind the operation takes.
OperationArgument EventArgument(const std::string& text) {
    // All three forms are filled, as the operation's kind isn't known here. "2.5" gives the text,
    // 2.5 and 3, since lround rounds halves away from zero; text that doesn't start with a number
    // gives 0 for both numbers.
    OperationArgument argument;
    argument.stringValue = text;
    argument.floatValue = std::strtof(text.c_str(), nullptr);
    argument.intValue = static_cast<int>(std::lround(argument.floatValue));
    return argument;
}

// Booleans and plain numbers go in x, and a list fills x to w in order. A list shorter than four
// keeps w at 1, so the colour [1, 0, 0] is opaque; entries past the fourth are ignored.
glm::vec4 ReadValue(const YAML::Node& node) {
    if (node.IsScalar()) {
        if (node.Scalar() == "true") return {1, 0, 0, 0};
        if (node.Scalar() == "false") return {0, 0, 0, 0};
        return {node.as<float>(), 0, 0, 0};
    }
    glm::vec4 v{0, 0, 0, 1};
    for (size_t i = 0; i < node.size() && i < 4; ++i) v[static_cast<int>(i)] = node[i].as<float>();
    return v;
}

Track::Property ReadProperty(const std::string& name, const std::string& file, const YAML::Node& at) {
    static const std::map<std::string, Track::Property> names{{"position", Track::Property::Position},
                                                              {"rotation", Track::Property::Rotation},
                                                              {"scale", Track::Property::Scale},
                                                              {"active", Track::Property::Active},
                                                              {"colour", Track::Property::Colour}};
    auto it = names.find(name);
    if (it == names.end())
        throw DataError(fmt::format("{}:{}: unknown property '{}'", file, at.Mark().line + 1, name));
    return it->second;
}

// Takes `grounded` (not zero), `!grounded` (zero) or a comparison such as `speed > 0.1`. Words are
// split at white space, so the operator needs spaces around it: `speed>0.1` would be looked up as
// one name. The controller's parameters must have been read before this.
AnimatorController::Condition ReadCondition(const std::string& text, const AnimatorController& controller,
                                            const std::string& where) {
    AnimatorController::Condition condition;
    std::istringstream in(text);
    std::string name, op;
    in >> name >> op;
    if (!name.empty() && name[0] == '!') {
        condition.test = AnimatorController::Condition::Test::False;
        name = name.substr(1);
    }
    if (op == "<" || op == ">") {
        in >> condition.threshold;
        condition.test = op == "<" ? AnimatorController::Condition::Test::Less
                                   : AnimatorController::Condition::Test::Greater;
    }
    condition.parameter = name;
    if (!controller.parameters.count(name))
        throw DataError(fmt::format("{}: unknown parameter '{}'", where, name));
    return condition;
}

std::string Where(const std::string& file, const YAML::Node& n) {
    return fmt::format("{}:{}", file, n.Mark().line + 1);
}

void ReadParameters(const YAML::Node& list, const std::string& file, AnimatorController& controller) {
    using Type = AnimatorController::ParameterType;
    static const std::map<std::string, Type> types{
        {"bool", Type::Bool}, {"int", Type::Int}, {"float", Type::Float}, {"trigger", Type::Trigger}};
    for (auto p : list) {
        auto type = types.find(p.second.as<std::string>());
        if (type == types.end())
            throw DataError(fmt::format("{}: unknown parameter type", Where(file, p.second)));
        controller.parameters[p.first.as<std::string>()] = type->second;
    }
}

/// One property of one target: `[time, value]` keys, with a third entry `step` to hold.
Track ReadTrack(const std::string& target, const YAML::Node& name, const YAML::Node& keys,
                const std::string& file) {
    Track track;
    track.target = target == "self" ? "" : target;
    track.property = ReadProperty(name.as<std::string>(), file, name);
    for (auto key : keys) {
        if (!key.IsSequence() || key.size() < 2)
            throw DataError(fmt::format("{}: a key is [time, value]", Where(file, key)));
        glm::vec4 value = ReadValue(key[1]);
        // A colour key of one number is its opacity alone.
        if (track.property == Track::Property::Colour && key[1].IsScalar()) value = {1, 1, 1, value.x};
        // Active keys always hold. Eased, a part going from 1 to 0 would pass 0.5 halfway between
        // the keys and switch off there instead of at the second key.
        track.keys.push_back({key[0].as<float>(), value,
                              track.property == Track::Property::Active ||
                                  (key.size() > 2 && key[2].as<std::string>() == "step")});
    }
    return track;
}

ClipEvent ReadEvent(const YAML::Node& event, const std::string& file) {
    if (!event.IsSequence() || event.size() < 2)
        throw DataError(fmt::format("{}: an event is [time, operation] or [time, operation, argument]",
                                    Where(file, event)));
    ClipEvent read{event[0].as<float>(), event[1].as<std::string>(), {}};
    if (event.size() > 2) read.argument = EventArgument(event[2].as<std::string>());
    return read;
}

Clip ReadClip(const std::string& name, const YAML::Node& node, const std::string& file) {
    Clip clip;
    clip.name = name;
    clip.length = node["length"].as<float>(1);
    clip.loop = node["loop"].as<bool>(true);
    for (auto target : node["tracks"])
        for (auto property : target.second)
            clip.tracks.push_back(
                ReadTrack(target.first.as<std::string>(), property.first, property.second, file));
    for (auto event : node["events"]) clip.events.push_back(ReadEvent(event, file));
    return clip;
}

/// The states, each naming its clip, and the entry state among them.
void ReadStates(const YAML::Node& root, const std::string& file, AnimatorController& controller) {
    for (auto s : root["states"]) {
        auto clip = s.second.as<std::string>();
        if (!controller.clips.count(clip))
            throw DataError(fmt::format("{}: unknown clip '{}'", Where(file, s.second), clip));
        controller.stateClips[s.first.as<std::string>()] = clip;
    }
    controller.entry = root["entry"].as<std::string>();
    if (!controller.stateClips.count(controller.entry))
        throw DataError(
            fmt::format("{}: unknown entry state '{}'", Where(file, root["entry"]), controller.entry));
}

AnimatorController::Transition ReadTransition(const YAML::Node& t, const std::string& file,
                                              const AnimatorController& controller) {
    AnimatorController::Transition transition;
    transition.from = t["from"].as<std::string>("any");
    transition.to = t["to"].as<std::string>();
    // Both ends are checked here, so Advance can look states up with `at`.
    if (!controller.stateClips.count(transition.to))
        throw DataError(fmt::format("{}: unknown state '{}'", Where(file, t), transition.to));
    if (transition.from != "any" && !controller.stateClips.count(transition.from))
        throw DataError(fmt::format("{}: unknown state '{}'", Where(file, t), transition.from));
    for (auto condition : t["when"])
        transition.conditions.push_back(
            ReadCondition(condition.as<std::string>(), controller, Where(file, condition)));
    transition.exitTime = t["exitTime"].as<float>(-1);
    transition.blend = t["blend"].as<float>(0.08f);
    return transition;
}

} // namespace

// Expects keys in ascending time. Outside their range the first or last value holds; between two
// keys, the earlier one's `step` decides whether to hold or ease. From 0 at 0 s to 10 at 1 s, time
// 0.25 gives Smooth = 0.0625 * 2.5 = 0.15625 and so 1.5625. Of two inner keys at one time, the
// later counts from that moment on, which makes a jump.
glm::vec4 Track::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            if (a.step) return a.value;
            float t = Smooth((time - a.time) / std::max(keys[i].time - a.time, 1e-6f));
            return a.value + (keys[i].value - a.value) * t;
        }
    return keys.back().value;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(World& world, const std::string& path) {
    // Weak pointers: the animators own the controller, and once the last of them is gone the path
    // is read afresh. A load that throws leaves an empty entry, so the next call tries again.
    static std::map<std::string, std::weak_ptr<const AnimatorController>> cache;
    if (auto cached = cache[path].lock()) return cached;
    const YAML::Node& root = loader::LoadYaml(world, path);
    auto controller = std::make_shared<AnimatorController>();
    // The order matters: states are checked against clips, and transitions against both states and
    // parameters.
    ReadParameters(root["parameters"], path, *controller);
    for (auto c : root["clips"]) {
        Clip clip = ReadClip(c.first.as<std::string>(), c.second, path);
        controller->clips[clip.name] = std::move(clip);
    }
    ReadStates(root, path, *controller);
    for (auto t : root["transitions"])
        controller->transitions.push_back(ReadTransition(t, path, *controller));
    cache[path] = controller;
    return controller;
}

// A controller that fails to load is logged and stays null, which OnEnable, Advance and Play each
// test for.
void Animator::Awake() {
    try {
        controller = AnimatorController::Load(GetWorld(), controllerPath);
    } catch (const DataError& error) {
        log::Error("{}", error.what());
    } catch (const YAML::Exception& error) { // a value of the wrong type
        log::Error("{}:{}: {}", controllerPath, error.mark.line + 1, error.msg);
    }
}

void Animator::OnEnable() {
    if (auto* system = GetWorld().FindSystem<AnimationSystem>()) system->Register(*this);
    if (!controller) return;
    // Reactivation returns to the entry state.
    state = controller->stateClips.count(entry) ? entry : controller->entry;
    // Clearing the blend keeps a fade cut short by the switch-off from resuming. Parameter values
    // aren't reset, and events at time 0 wait for the first Advance.
    stateTime = 0;
    previous.clear();
    blendLeft = 0;
    Apply(controller->clips.at(controller->stateClips.at(state)), 0, 1);
}

// Finds the name through the map's transparent comparison and builds a std::string only for a new
// one, which starts at 0. Names aren't checked against the controller, so a misspelt one is stored
// but no condition reads it.
float& Animator::Value(std::string_view name) {
    auto it = values.find(name);
    return it != values.end() ? it->second : values.emplace(std::string(name), 0.0f).first->second;
}

void Animator::SetBool(std::string_view name, bool value) { Value(name) = value ? 1.0f : 0.0f; }
void Animator::SetInt(std::string_view name, int value) { Value(name) = static_cast<float>(value); }
void Animator::SetFloat(std::string_view name, float value) { Value(name) = value; }
// Stays set over frames until a transition that tests it is taken or the value is set back to 0.
void Animator::SetTrigger(std::string_view name) { Value(name) = 1; }
void Animator::ResetTrigger(std::string_view name) { Value(name) = 0; }
bool Animator::GetBool(std::string_view name) const {
    auto it = values.find(name);
    return it != values.end() && it->second != 0;
}
float Animator::GetFloat(std::string_view name) const {
    auto it = values.find(name);
    return it == values.end() ? 0 : it->second;
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    float value = GetFloat(condition.parameter);
    switch (condition.test) {
    case AnimatorController::Condition::Test::True:
        return value != 0;
    case AnimatorController::Condition::Test::False:
        return value == 0;
    // Both comparisons are strict: a value equal to the threshold meets neither.
    case AnimatorController::Condition::Test::Greater:
        return value > condition.threshold;
    case AnimatorController::Condition::Test::Less:
        return value < condition.threshold;
    }
    return false;
}

// Resolves a path once and records the part's rest values at that moment, which is why Apply calls
// this before it writes. A path that isn't found is not stored and is looked up again next time.
Object* Animator::Target(const std::string& path) {
    auto it = rests.find(path);
    if (it == rests.end()) {
        Object* object = path.empty() ? &GetObject() : GetObject().Find(path);
        if (!object) return nullptr;
        Rest rest{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale(),
                  object->ActiveSelf()};
        if ((rest.sprite = object->Get<Sprite>())) rest.colour = rest.sprite->colour;
        it = rests.emplace(path, rest).first;
    }
    return it->second.object;
}

// The outgoing state keeps its own clock, so its clip runs on under the blend. Entering during a
// blend replaces `previous`, and the older fade is dropped.
void Animator::Enter(const std::string& next, float blend) {
    previous = state;
    previousTime = stateTime;
    state = next;
    stateTime = 0;
    blendLeft = blendTotal = blend;
}

void Animator::Advance(float dt) {
    if (!controller || speed <= 0) return;
    // Scales the blend too: at speed 2 a 0.08 s blend takes 0.04 s.
    dt *= speed;
    const Clip& clip = controller->clips.at(controller->stateClips.at(state));
    float before = stateTime;
    stateTime += dt;
    // Before the transitions, so a frame that leaves the clip still fires the events of its last
    // slice.
    FireEvents(clip, before, stateTime);
    for (auto& transition : controller->transitions) {
        // Without the first test, an "any" transition whose conditions stay true would restart its
        // own state each frame.
        if (transition.to == state || (transition.from != "any" && transition.from != state)) continue;
        // stateTime isn't wrapped for loops: on a 2 s clip, exitTime 0.5 waits for 1 s and
        // exitTime 3 for 6 s.
        if (transition.exitTime >= 0 && stateTime < transition.exitTime * clip.length) continue;
        // all_of is true for an empty list, so a transition without conditions depends on its exit
        // time alone.
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [&](auto& c) { return Holds(c); }))
            continue;
        // Only the transition taken uses up its triggers; one that failed another condition leaves
        // them set.
        for (auto& c : transition.conditions)
            if (controller->parameters.at(c.parameter) == AnimatorController::ParameterType::Trigger)
                values[c.parameter] = 0;
        Enter(transition.to, transition.blend);
        break;
    }
    // The entering frame already counts against the blend: with 0.08 s and a dt of 0.016, 0.064 s
    // are left and the new clip starts at weight 1 - 0.8 = 0.2.
    blendLeft = std::max(0.0f, blendLeft - dt);
    // Apply touches only parts its clip has tracks for; without this, parts moved by a state that
    // was left would stay where it put them.
    RestorePose();
    if (blendLeft > 0 && !previous.empty()) {
        previousTime += dt;
        Apply(controller->clips.at(controller->stateClips.at(previous)), previousTime, 1);
    }
    Apply(controller->clips.at(controller->stateClips.at(state)), stateTime,
          blendLeft > 0 ? 1 - blendLeft / blendTotal : 1);
}

// An unknown name is logged and the running state goes on. Enter records the old state as
// `previous` even for a blend of 0, so it is cleared again; the next Advance carries on from
// `time`.
void Animator::Play(const std::string& stateName, float time) {
    if (!controller) return;
    auto found = controller->stateClips.find(stateName);
    if (found == controller->stateClips.end()) {
        log::Error("'{}' has no animation state '{}'", GetObject().Path(), stateName);
        return;
    }
    Enter(stateName, 0);
    previous.clear();
    stateTime = time;
    RestorePose();
    Apply(controller->clips.at(found->second), time, 1);
}

void Animator::RestorePose() {
    // The active switch is put back only once a clip has keyed it, so other code can switch the
    // remaining parts. Position, rotation, scale and tint have no such mark: changes made to them
    // elsewhere are overwritten at the next Advance.
    for (auto& [path, rest] : rests) {
        rest.object->SetLocalPosition(rest.position);
        rest.object->SetLocalRotation(rest.rotation);
        rest.object->SetLocalScale(rest.scale);
        if (rest.activeKeyed) rest.object->SetActive(rest.active);
        if (rest.sprite) rest.sprite->colour = rest.colour;
    }
}

void Animator::Apply(const Clip& clip, float time, float weight) {
    // At 2.5 s a 1 s loop samples 0.5 s, while a clip that doesn't loop holds its end.
    float t = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
    for (auto& track : clip.tracks) {
        Object* object = Target(track.target);
        if (!object) continue;
        const Rest& rest = rests.at(track.target); // NOLINT: read before the switch may mark it
        glm::vec4 v = track.Sample(t);
        switch (track.property) {
        case Track::Property::Position:
            // Keys are offsets from the rest position: rest x 2, key 1 and weight 0.5 over an
            // unmoved part give 2.5. Rotation is added likewise, while scale keys multiply the
            // rest scale.
            object->SetLocalPosition(Lerp(object->LocalPosition(), rest.position + Vec2(v.x, v.y), weight));
            break;
        case Track::Property::Rotation:
            object->SetLocalRotation(Lerp(object->LocalRotation(), rest.rotation + v.x, weight));
            break;
        case Track::Property::Scale:
            object->SetLocalScale(Lerp(object->LocalScale(), rest.scale * Vec2(v.x, v.y), weight));
            break;
        case Track::Property::Active:
            // Marked whatever the weight. A switch can't be mixed, so the entering clip takes it
            // over at half weight.
            rests.at(track.target).activeKeyed = true;
            if (weight >= 0.5f) object->SetActive(v.x >= 0.5f);
            break;
        case Track::Property::Colour:
            // A factor on the sprite's own colour: [1, 1, 1, 0] fades whatever tint it has.
            if (rest.sprite) {
                Colour keyed = rest.colour * Colour{v.x, v.y, v.z, v.w};
                rest.sprite->colour = Lerp(rest.sprite->colour, keyed, weight);
            }
            break;
        }
    }
}

// Covers the time from `from` up to but not including `to`, so frames that follow each other
// neither skip nor repeat an event. In a 1 s loop, 2.9 to 3.1 becomes passFrom 0.9 and span 0.2:
// an event at 0.95 passes the first test, one at 0.05 the second, as 1.1 - 1 = 0.1.
void Animator::FireEvents(const Clip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    float passFrom = clip.loop ? std::fmod(from, clip.length) : from;
    float span = to - from;
    for (auto& [time, operation, argument] : clip.events) {
        // An event fires once per pass, also when a frame steps over it.
        bool crossed = clip.loop
                           ? (time >= passFrom && time < passFrom + span) ||
                                 (passFrom + span >= clip.length && time < passFrom + span - clip.length)
                           : (time >= from && time < to) || (from == 0 && time == 0);
        if (!crossed) continue;
        bool handled = false;
        for (auto& component : GetObject().Components())
            if (component->Type() && component->Type()->FindOperation(operation)) {
                GetWorld().CallOperation(*component, operation, &argument);
                handled = true;
            }
        if (!handled)
            log::Error("animation event '{}' on '{}' has no receiver", operation, GetObject().Path());
    }
}

} // namespace ff
