/*
 * Reads a test script into lines and plays them against the running game, sending keys, touches
 * and pad moves and comparing the game's state with what the script expects. A script is gone
 * through twice with the same handlers: first to check wording and order without touching the
 * game, then, if no line was at fault, for real. A fault is thrown as an exception from wherever
 * it is found and caught per line in Run, which prints and counts it. Input is queued or set at
 * once, while game time is moved on through Frames.
 */
#include "script_runner.h"

#include "engine/base/store.h"
#include "engine/input/world_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/GoatManager.h"
#include "game/core/PlayerManager.h"
#include "platform/app.h"
#include "platform/sdl_input.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <set>
#include <sstream>
#include <stdexcept>

namespace ff::tool {

namespace {

constexpr int LongestWait = 60 * 60 * 60; // frames: an hour of play
constexpr int Fingers = 10;
// Compare tests strictly below this, so `expect x = 24` holds at 24.005 but not at 24.02.
constexpr float Tolerance = 0.01f; // how near `=` must come

/// A line that is wrong, or a command that failed: the message follows the line's place.
struct LineFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns, so callers use a value right after the test that would have faulted. It must be
// reached from a handler started by Run, where LineFault is caught.
[[noreturn]] void Fault(const std::string& what) { throw LineFault(what); }

// The counts leave out the verb: `wait 30` has one word. Handlers call this before they index into
// line.words.
void ExpectWords(const ScriptLine& line, size_t least, size_t most, const char* form) {
    if (line.words.size() < least || line.words.size() > most)
        Fault(fmt::format("{} is: {}", line.verb, form));
}

// The whole word must be a finite number: reading has to stop at the word's end, so `12` passes
// while `12px`, which leaves `px` unread, is a fault.
float ReadNumber(const std::string& word, const char* what) {
    std::istringstream in(word);
    float value = 0;
    if (!(in >> value) || !in.eof() || !std::isfinite(value))
        Fault(fmt::format("'{}' is not {}", word, what));
    return value;
}

// The number goes through a float, so limits given here must stay within what a float holds
// exactly (whole numbers up to 16777216); LongestWait, at 216000, does. `3.0` is accepted as 3,
// `3.5` is not.
int ReadWhole(const std::string& word, const char* what, int least, int most) {
    float value = ReadNumber(word, what);
    if (value != std::floor(value) || value < least || value > most)
        Fault(fmt::format("'{}' is not {} from {} to {}", word, what, least, most));
    return static_cast<int>(value);
}

/// Keys as the keyboard names them: letters, digits and these.
bool IsKeyName(const std::string& name) {
    static const std::set<std::string> named{
        "space",    "escape",    "enter",     "numpadEnter", "tab",       "backspace",
        "upArrow",  "downArrow", "leftArrow", "rightArrow",  "leftShift", "rightShift",
        "leftCtrl", "rightCtrl", "leftAlt",   "rightAlt",    "minus",     "equals",
        "comma",    "period",    "slash",     "semicolon"};
    if (name.size() == 1) {
        // The cast keeps a byte above 127 from reaching isdigit as a negative number, which is
        // undefined. Capitals are refused: the key is `a`, not `A`.
        auto c = static_cast<unsigned char>(name[0]);
        return std::isdigit(c) || std::islower(c);
    }
    return named.contains(name);
}

/// Short names of the pad's buttons for scripts; other names are passed on as the control names they are.
std::string PadButtonName(const std::string& word) {
    static const std::map<std::string, std::string> shortNames{
        {"south", "buttonSouth"}, {"east", "buttonEast"}, {"west", "buttonWest"},
        {"north", "buttonNorth"}, {"start", "start"},     {"select", "select"}};
    // A name missing from the table is not a fault here. It goes on unchanged, and PadButton
    // reports it during play if the pad does not take it.
    auto found = shortNames.find(word);
    return found == shortNames.end() ? word : found->second;
}

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    // Text of nothing but blanks must leave here, as substr would throw when given npos as its
    // start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// Where an interface element's centre lies on a screen of this size, in pixels; nothing for an object
/// outside the interface or shrunk to nothing.
std::optional<Vec2> ElementCentre(World& world, const Object& element, Vec2 screen) {
    auto* ui = world.FindSystem<UiSystem>();
    if (!ui) return std::nullopt;
    // The size is set before the box is looked up and converted, so that the centre is worked out
    // for the caller's screen.
    ui->SetScreen(screen);
    auto box = ui->Box(element);
    if (!box || box->Hidden()) return std::nullopt;
    return ui->LayoutToScreen(box->Placed().Centre());
}

/// The interface's pointer router, and where a screen pixel lies in its layout units.
void ToRouter(World& world, int finger, PointerPhase phase, Vec2 pixel, Vec2 screen) {
    auto* router = world.FindSystem<PointerRouter>();
    auto* ui = world.FindSystem<UiSystem>();
    // Without a router or an interface the pointer event is dropped quietly; the touchscreen
    // events that Finger and FingerMoved queue do not depend on it.
    if (!router || !ui) return;
    ui->SetScreen(screen);
    router->Queue(finger, phase, ui->ScreenToLayout(pixel));
}

} // namespace

// Splits each line into a verb, its words and the untouched rest. `open Level 3` gives the verb
// `open`, the words `Level` and `3`, and the rest `Level 3`, so a handler can take a name with
// spaces from the rest. Verbs are not checked here but in Run.
std::vector<ScriptLine> ReadScript(const std::string& file, const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank lines and comments are skipped, so that the place in a message is
        // the line's number in the file.
        ++number;
        std::string content = Trimmed(raw);
        // `#` starts a comment only at the head of a line. In `wait 5 # pause` it is a word like
        // any other, and the word count of `wait` then refuses the line.
        if (content.empty() || content[0] == '#') continue;
        ScriptLine line{fmt::format("{}:{}", file, number), "", {}, ""};
        std::istringstream words(content);
        words >> line.verb;
        for (std::string word; words >> word;) line.words.push_back(word);
        line.rest = Trimmed(content.substr(line.verb.size()));
        lines.push_back(std::move(line));
    }
    return lines;
}

// The world must already have its WorldInput, since the pointer found is dereferenced here.
ScriptRunner::ScriptRunner(App& application)
    : app(application), input(*application.GetWorld().FindSystem<WorldInput>()),
      probe(application.GetWorld()) {}

// A script may end without `pad remove`; the virtual pad is then unplugged here. A negative number
// means that none is plugged in.
ScriptRunner::~ScriptRunner() {
    if (pad >= 0) SdlInput::DetachVirtualGamepad(pad);
}

// A new command needs an entry here and a handler that keeps the two-pass rule: test what can be
// known from the script, return if `checking`, and only then act on the game.
const std::map<std::string, ScriptRunner::Handler>& ScriptRunner::Handlers() {
    static const std::map<std::string, Handler> handlers{
        {"open", &ScriptRunner::Open},     {"key", &ScriptRunner::Key},
        {"touch", &ScriptRunner::Touch},   {"pad", &ScriptRunner::Pad},
        {"click", &ScriptRunner::Click},   {"wait", &ScriptRunner::Wait},
        {"shot", &ScriptRunner::Shot},     {"print", &ScriptRunner::Print},
        {"expect", &ScriptRunner::Expect}, {"store", &ScriptRunner::StoreRecord},
        {"fall", &ScriptRunner::Fall}};
    return handlers;
}

// Returns the faults of the first pass if there were any, otherwise those of the play. During play
// a failed line does not stop the script: the lines after it still run, so one failure can bring
// on others. Exceptions other than LineFault are not caught and end the run.
int ScriptRunner::Run(const std::vector<ScriptLine>& script) {
    int faults = 0;
    auto play = [&](const ScriptLine& line) {
        auto handler = Handlers().find(line.verb);
        try {
            if (handler == Handlers().end()) Fault(fmt::format("unknown command '{}'", line.verb));
            (this->*handler->second)(line);
        } catch (const LineFault& fault) {
            std::fprintf(stderr, "%s: %s\n", line.where.c_str(), fault.what());
            ++faults;
        }
    };
    checking = true;
    for (const ScriptLine& line : script) play(line);
    checking = false;
    // The check has moved these along as if the script had been played. Without the reset, a
    // script that leaves finger 0 down would have its first `touch down 0` refused in the play as
    // already down.
    fingers.clear();
    padPlanned = false;
    if (faults) return faults;
    for (const ScriptLine& line : script) play(line);
    return faults;
}

// Pending events are pumped before every frame. When frameWork is set it takes the place of
// StepFrame, so it has to step the game itself if the game is to move on. A count of 0 does
// nothing.
void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        app.PumpEvents();
        if (frameWork)
            frameWork();
        else
            app.StepFrame();
    }
}

// --- Commands ---

void ScriptRunner::Open(const ScriptLine& line) {
    // The name is taken from the rest of the line, not from its words, so that scene names may
    // contain spaces.
    if (line.rest.empty()) Fault("open is: open SCENE NAME");
    World& world = app.GetWorld();
    std::string names;
    for (auto& scene : world.SceneList()) {
        if (scene.name == line.rest) {
            // The check ends with the name found in the list; the scene is not loaded, so later
            // lines are checked without it.
            if (checking) return;
            world.RequestScene(line.rest);
            Frames(1);
            return;
        }
        // Gathers the known names, parted by commas, for the message at the end should none match.
        names += (names.empty() ? "" : ", ") + scene.name;
    }
    // A scene file outside the game (one the tests play) joins the list; its folder is read first.
    std::filesystem::path file(line.rest);
    // The file must exist when the script is checked as well as when it is played, since both
    // passes come through this test.
    if (file.extension() == ".yaml" && std::filesystem::is_regular_file(file)) {
        if (checking) return;
        app.AddAssetFolder(file.parent_path().string());
        auto list = world.SceneList();
        // Listed under the path exactly as the script wrote it, because that same string is what
        // RequestScene is given below.
        list.push_back({line.rest, file.filename().string()});
        world.SetSceneList(std::move(list));
        world.RequestScene(line.rest);
        Frames(1);
        return;
    }
    Fault(fmt::format("no scene named '{}' (there are: {})", line.rest, names));
}

// Presses are not tracked as fingers are: `key up` without an earlier `key down` passes the check.
// No frame is run here, so a `wait` has to follow for the key to be held for a time.
void ScriptRunner::Key(const ScriptLine& line) {
    ExpectWords(line, 2, 2, "key down|up NAME");
    const std::string& direction = line.words[0];
    if (direction != "down" && direction != "up") Fault("key is: key down|up NAME");
    if (!IsKeyName(line.words[1])) Fault(fmt::format("no key is called '{}'", line.words[1]));
    if (checking) return;
    input.Queue(ControlEvent{
        SdlInput::KeyboardId, "<Keyboard>/" + line.words[1], {direction == "down" ? 1.0f : 0.0f, 0}});
}

// Which fingers are down is tracked in both passes, so a move or lift of a finger that is not down
// is found before anything is played.
void ScriptRunner::Touch(const ScriptLine& line) {
    ExpectWords(line, 2, 4, "touch down|move|up FINGER X Y");
    const std::string& what = line.words[0];
    int finger = ReadWhole(line.words[1], "a finger", 0, Fingers - 1);
    bool down = fingers.contains(finger);
    if (what == "down" || what == "move") {
        ExpectWords(line, 4, 4, "touch down|move FINGER X Y");
        if (what == "down" && down) Fault(fmt::format("finger {} is already down", finger));
        if (what == "move" && !down) Fault(fmt::format("finger {} is not down", finger));
        Vec2 at = ScreenPoint(line, 2);
        what == "down" ? Finger(finger, true, at) : FingerMoved(finger, at);
    } else if (what == "up") {
        // Three words would be an X without its Y. Two lift the finger where it last was; four
        // move it first.
        if (line.words.size() == 3) Fault("touch up is: touch up FINGER [X Y]");
        if (!down) Fault(fmt::format("finger {} is not down", finger));
        // The move is sent ahead of the lift, so the finger's last position is already the new one
        // when it goes up.
        if (line.words.size() == 4) FingerMoved(finger, ScreenPoint(line, 2));
        // The point is passed by value, which lets Finger erase the map entry it came from.
        Finger(finger, false, fingers[finger]);
    } else {
        Fault("touch is: touch down|move|up FINGER X Y");
    }
}

// padPlanned says whether the script has a pad plugged in at this line and is kept in both passes;
// `pad` is the real device's number and changes only in play.
void ScriptRunner::Pad(const ScriptLine& line) {
    if (line.words.empty()) Fault("pad is: pad add|remove|down BUTTON|up BUTTON|stick X Y");
    const std::string& what = line.words[0];
    if (what == "add" || what == "remove") {
        ExpectWords(line, 1, 1, "pad add|remove");
        bool adding = what == "add";
        // One test covers both mistakes: adding while a pad is there (true and true) and removing
        // while none is (false and false).
        if (padPlanned == adding)
            Fault(adding ? "a pad is plugged in already" : "no pad is plugged in (pad add first)");
        padPlanned = adding;
        if (checking) return;
        if (adding) {
            pad = SdlInput::AttachVirtualGamepad();
            if (pad < 0) Fault("SDL would not plug in a virtual pad");
        } else {
            SdlInput::DetachVirtualGamepad(pad);
            pad = -1;
        }
    } else if (what == "down" || what == "up") {
        PadButton(line, what == "down");
    } else if (what == "stick") {
        PadStick(line);
    } else {
        Fault("pad is: pad add|remove|down BUTTON|up BUTTON|stick X Y");
    }
}

// The check covers the form and that a pad was added earlier. Whether the button exists is known
// only from the pad itself, so a wrong name shows up in play.
void ScriptRunner::PadButton(const ScriptLine& line, bool down) {
    ExpectWords(line, 2, 2, "pad down|up BUTTON (south, east, west, north, start, select, leftShoulder...)");
    if (!padPlanned) Fault("no pad is plugged in (pad add first)");
    if (checking) return;
    if (!SdlInput::SetVirtualButton(pad, PadButtonName(line.words[1]), down))
        Fault(fmt::format("the pad has no button '{}'", line.words[1]));
}

void ScriptRunner::PadStick(const ScriptLine& line) {
    ExpectWords(line, 3, 3, "pad stick X Y (each -1 to 1, y up)");
    Vec2 value{ReadNumber(line.words[1], "a number"), ReadNumber(line.words[2], "a number")};
    // ReadNumber has already refused infinities and NaN, so this comparison is enough to keep both
    // axes in range.
    if (std::abs(value.x) > 1 || std::abs(value.y) > 1) Fault("a stick goes from -1 to 1 on each axis");
    if (!padPlanned) Fault("no pad is plugged in (pad add first)");
    if (checking) return;
    if (!SdlInput::SetVirtualStick(pad, "leftStick", value)) Fault("the pad's stick could not be set");
}

// Only the form is checked beforehand, as the element belongs to whatever scene is loaded when the
// line is played. A click goes through Finger like a touch, so it reaches both the interface and
// the touchscreen input.
void ScriptRunner::Click(const ScriptLine& line) {
    ExpectWords(line, 1, 1, "click PATH/OF/ELEMENT");
    if (checking) return;
    // A leading slash is optional: `/HUD/Pause` and `HUD/Pause` find the same element. Words are
    // never empty, so reading the first character is sound.
    std::string path = line.words[0][0] == '/' ? line.words[0].substr(1) : line.words[0];
    Object* element = app.GetWorld().FindByPath(path);
    if (!element || !element->ActiveInHierarchy()) Fault(fmt::format("no such element '{}'", line.words[0]));
    auto centre = ElementCentre(app.GetWorld(), *element, {float(app.Width()), float(app.Height())});
    if (!centre) Fault(fmt::format("'{}' has no place on the screen to press", line.words[0]));
    // Takes the lowest finger not in use, so a click can be made while the script holds others:
    // with 0 and 1 down it is finger 2.
    int finger = 0;
    while (fingers.contains(finger)) ++finger;
    Finger(finger, true, *centre);
    // Press and release are kept in separate frames, and another frame follows the release before
    // the next line is played.
    Frames(1);
    Finger(finger, false, *centre);
    Frames(1);
}

// `wait 0` is allowed and runs no frame. In the check only the number is tested, so a long script
// is checked without playing its time.
void ScriptRunner::Wait(const ScriptLine& line) {
    ExpectWords(line, 1, 1, "wait FRAMES");
    int frames = ReadWhole(line.words[0], "a number of frames", 0, LongestWait);
    if (!checking) Frames(frames);
}

// Saves without stepping a frame first; input queued just before needs a `wait` if its effect is
// to be in the picture.
void ScriptRunner::Shot(const ScriptLine& line) {
    ExpectWords(line, 1, 1, "shot FILE.png");
    if (checking) return;
    if (!app.SaveShot(line.words[0])) Fault(fmt::format("could not write {}", line.words[0]));
}

// Seeds the records a script starts from, as a game played before would have left them; saved at once, so
// that they stand whatever the script does next.
void ScriptRunner::StoreRecord(const ScriptLine& line) {
    ExpectWords(line, 2, 2, "store KEY NUMBER");
    const std::string& key = line.words[0];
    const std::string& word = line.words[1];
    // The spelling decides the kind of record: `40` is stored as an int, `40.0` and `4e1` as
    // floats. Write the form that the game reads the key as.
    bool whole = word.find_first_of(".eE") == std::string::npos;
    int number = 0;
    float value = 0;
    if (whole) {
        // Parsed as an int rather than through a float, so large values keep every digit. The end
        // must be the word's end: `12x` is refused, and so are `3000000000`, too large for a
        // 32-bit int, and `+5`, as from_chars takes no plus sign.
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc{} || end != word.data() + word.size())
            Fault(fmt::format("'{}' is not a number (a whole one within the records' range)", word));
    } else {
        value = ReadNumber(word, "a number");
    }
    if (checking) return;
    Store& store = app.GetWorld().GetStore();
    if (whole)
        store.SetInt(key, number);
    else
        store.SetFloat(key, value);
    store.Save();
    // The goat keeper read its records when the game started, as a game does once a launch: a goat stored
    // now must reach it as it would have at that launch.
    if (key.starts_with("Goat"))
        if (GoatManager* goats = GoatManager::instance().Get()) goats->LoadGoats();
}

// Drops the player as a pit's kill area does, by the same call: a heart lost, a fruit dropped, and the
// respawn a second later at the last checkpoint passed (or game over on the last heart).
void ScriptRunner::Fall(const ScriptLine& line) {
    // Whether a living player exists is asked only in play. The line runs no frames, so a script
    // must `wait` through the respawn itself.
    ExpectWords(line, 0, 0, "fall");
    if (checking) return;
    PlayerManager* manager = PlayerManager::instance().Get();
    if (!manager || !manager->LivingPlayer()) Fault("there is no player to fall");
    manager->OnFalling();
}

// Goes to standard output, while faults go to standard error, so the two can be kept apart.
void ScriptRunner::Print(const ScriptLine& line) {
    ExpectWords(line, 0, 0, "print");
    if (!checking) std::printf("%s\n", probe.StateLine().c_str());
}

// Picks the handler by the first word and leaves the word count to it. `not` goes straight to
// ExpectFlag, which means that only flags can be negated.
void ScriptRunner::Expect(const ScriptLine& line) {
    static const char* form =
        "expect scene NAME | expect [not] grounded|gliding|wallsliding | expect x|y|health|fruits|timer "
        "<|>|=|<=|>= NUMBER | expect saved KEY <|>|=|<=|>= NUMBER | expect text PATH = TEXT";
    if (line.words.empty()) Fault(fmt::format("expect is: {}", form));
    const std::string& what = line.words[0];
    if (what == "scene")
        ExpectScene(line);
    else if (what == "saved")
        ExpectSaved(line);
    else if (what == "text")
        ExpectText(line);
    else if (what == "not" || GameProbe::IsFlag(what))
        ExpectFlag(line);
    else if (GameProbe::IsNumber(what))
        ExpectNumber(line);
    else
        Fault(fmt::format("nothing called '{}' to expect; expect is: {}", what, form));
}

void ScriptRunner::ExpectScene(const ScriptLine& line) {
    // Cuts off the word `scene` and keeps the rest whole: from `scene Level 3` it takes `Level 3`.
    // The match is exact, capitals included.
    std::string name = Trimmed(line.rest.substr(line.words[0].size()));
    if (name.empty()) Fault("expect scene is: expect scene NAME");
    if (checking) return;
    const std::string& actual = app.GetWorld().SceneName();
    if (actual != name) Fault(fmt::format("expected scene '{}', found '{}'", name, actual));
}

void ScriptRunner::ExpectFlag(const ScriptLine& line) {
    bool negated = line.words[0] == "not";
    ExpectWords(line, negated ? 2 : 1, negated ? 2 : 1, "expect [not] grounded|gliding|wallsliding");
    // The flag is the last word with or without `not`. It is tested again because anything may
    // follow `not`: `expect not health` ends here.
    const std::string& flag = line.words.back();
    if (!GameProbe::IsFlag(flag)) Fault(fmt::format("'{}' is not grounded, gliding or wallsliding", flag));
    if (checking) return;
    auto actual = probe.Flag(flag);
    // No player is a failure for both forms: `expect not grounded` does not hold merely because
    // nobody is there.
    if (!actual) Fault(fmt::format("expected {}{}, but there is no player", negated ? "not " : "", flag));
    // The expectation fails when the flag equals `negated`: expecting `grounded` fails on false,
    // expecting `not grounded` fails on true.
    if (*actual == negated)
        Fault(fmt::format("expected {}{}, found {}", negated ? "not " : "", flag,
                          *actual ? flag : "not " + flag));
}

void ScriptRunner::ExpectNumber(const ScriptLine& line) {
    ExpectWords(line, 3, 3, "expect x|y|health|fruits|timer <|>|=|<=|>= NUMBER");
    const std::string& what = line.words[0];
    const std::string& op = line.words[1];
    // Read before the `checking` return, so that a wrong operator or number is reported before
    // play starts.
    float value = ReadComparison(op, line.words[2]);
    if (checking) return;
    auto actual = probe.Number(what);
    if (!actual) Fault(fmt::format("expected {} {} {:g}, but the game has no {} now", what, op, value, what));
    Compare(what, op, value, *actual);
}

void ScriptRunner::ExpectSaved(const ScriptLine& line) {
    ExpectWords(line, 4, 4, "expect saved KEY <|>|=|<=|>= NUMBER");
    const std::string& key = line.words[1];
    const std::string& op = line.words[2];
    float value = ReadComparison(op, line.words[3]);
    if (checking) return;
    auto actual = probe.Saved(key);
    // A key without a number is a failure of its own and is not taken as 0, so `expect saved KEY =
    // 0` needs a stored 0.
    if (!actual)
        Fault(fmt::format("expected saved {} {} {:g}, but no number is saved as {}", key, op, value, key));
    Compare(key, op, value, *actual);
}

// What a text element shows now, to the letter; the text is everything after the `=`.
void ScriptRunner::ExpectText(const ScriptLine& line) {
    if (line.words.size() < 3 || line.words[2] != "=") Fault("expect text is: expect text PATH = TEXT");
    const std::string& path = line.words[1];
    // The search starts behind the path, so an `=` within the path is not mistaken for the
    // separator. In `text HUD/Score = 12` the path begins at 5 and is 9 long; the search starts at
    // 14, finds `=` at 15 and leaves `12`. Nothing after the `=` means that the element must show
    // an empty text.
    size_t equals = line.rest.find('=', line.rest.find(path) + path.size());
    std::string wanted = Trimmed(line.rest.substr(equals + 1));
    if (checking) return;
    Object* element = app.GetWorld().FindByPath(path[0] == '/' ? path.substr(1) : path);
    Text* text = element ? element->Get<Text>() : nullptr;
    if (!text) Fault(fmt::format("no text element '{}'", path));
    if (text->text != wanted)
        Fault(fmt::format("expected '{}' to show '{}', found '{}'", path, wanted, text->text));
}

float ScriptRunner::ReadComparison(const std::string& op, const std::string& number) {
    static const std::set<std::string> operators{"<", ">", "=", "<=", ">="};
    if (!operators.contains(op)) Fault(fmt::format("'{}' is not one of < > = <= >=", op));
    return ReadNumber(number, "a number");
}

// The tolerance widens `=`, `<=` and `>=` but not `<` and `>`. With 3 expected and 3.005 found,
// `=`, `<=` and `>=` hold, and so does `>`; `<` does not.
void ScriptRunner::Compare(const std::string& what, const std::string& op, float value, float actual) {
    bool near = std::abs(actual - value) < Tolerance;
    bool holds = op == "<"    ? actual < value
                 : op == ">"  ? actual > value
                 : op == "<=" ? actual < value || near
                 : op == ">=" ? actual > value || near
                              : near;
    if (!holds) Fault(fmt::format("expected {} {} {:g}, found {:g}", what, op, value, actual));
}

// --- Fingers ---

Vec2 ScriptRunner::ScreenPoint(const ScriptLine& line, size_t first) const {
    Vec2 at{ReadNumber(line.words[first], "a number of pixels"),
            ReadNumber(line.words[first + 1], "a number of pixels")};
    int width = app.Width(), height = app.Height();
    if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height)
        Fault(fmt::format("({:g}, {:g}) is off the {}x{} screen", at.x, at.y, width, height));
    return at;
}

// Updates the map in both passes, then in play tells two listeners: the interface's router, in
// layout units, and the world's input, in screen pixels. The map must change first, because the
// tests on its size below count this finger as already down or lifted.
void ScriptRunner::Finger(int finger, bool down, Vec2 at) {
    if (down)
        fingers[finger] = at;
    else
        fingers.erase(finger);
    if (checking) return;
    ToRouter(app.GetWorld(), finger, down ? PointerPhase::Down : PointerPhase::Up, at,
             {float(app.Width()), float(app.Height())});
    // The touchscreen is announced once, ahead of its first control event, so that no touch comes
    // from a device not yet made known.
    if (!touchscreenKnown) {
        touchscreenKnown = true;
        input.Queue(DeviceChange{{SdlInput::TouchscreenId, DeviceKind::Touchscreen, "Touchscreen"}, true});
    }
    auto send = [&](const std::string& control, Vec2 value) {
        input.Queue(ControlEvent{SdlInput::TouchscreenId, "<Touchscreen>/" + control, value});
    };
    std::string own = fmt::format("touch{}/", finger);
    if (down) {
        // The position goes ahead of the press, so that the press is not read together with the
        // place of an earlier touch.
        send(own + "position", at);
        // A finger landing alone also drives the controls without a finger number. One that joins
        // others sends only its own.
        if (fingers.size() == 1) {
            firstFinger = finger;
            send("position", at);
            send("Press", {1, 0});
        }
        send(own + "press", {1, 0});
    } else {
        send(own + "press", {0, 0});
        // The shared `Press` is let go with the last finger, not the first. With 0 and then 1
        // down, lifting 0 clears firstFinger but leaves `Press` on until 1 is up. The shared
        // position has no follower meanwhile: finger 1 does not take it over.
        if (fingers.empty()) send("Press", {0, 0});
        if (finger == firstFinger) firstFinger = -1;
    }
}

// The finger must already be down, as Touch makes sure; otherwise the assignment would enter a new
// one in the map without any press being sent.
void ScriptRunner::FingerMoved(int finger, Vec2 at) {
    fingers[finger] = at;
    if (checking) return;
    ToRouter(app.GetWorld(), finger, PointerPhase::Move, at, {float(app.Width()), float(app.Height())});
    input.Queue(
        ControlEvent{SdlInput::TouchscreenId, fmt::format("<Touchscreen>/touch{}/position", finger), at});
    if (finger == firstFinger)
        input.Queue(ControlEvent{SdlInput::TouchscreenId, "<Touchscreen>/position", at});
}

} // namespace ff::tool
