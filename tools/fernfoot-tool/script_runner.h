#pragma once

#include "engine/base/math.h"
#include "game_probe.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ff {
class App;
class InputSystem;
} // namespace ff

namespace ff::tool {

/// One line of a script: its place for messages, its first word and the words after it.
struct ScriptLine {
    std::string where; // "file:line"
    std::string verb;
    std::vector<std::string> words;
    std::string rest; // everything after the verb as written, for names with spaces
};

/// Reads a script: one command to a line; blank lines and lines starting with '#' are skipped.
std::vector<ScriptLine> ReadScript(const std::string& file, const std::string& text);

/// Plays a script through the real input path.
///
/// Every line is checked before the first frame runs, so a mistyped command costs no time; a script with
/// a wrong line does not run at all. Keys are queued as the keyboard would send them, the virtual pad goes
/// through SDL like a real one, and fingers are queued as the touch screen would send them: `Press` while
/// any finger is down, `position` (pixels from the top-left corner) following the first finger down, and
/// `touchN/press` and `touchN/position` for each finger N.
class ScriptRunner {
public:
    explicit ScriptRunner(App& app);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Returns the number of faults: wrong lines, or failed expectations and commands.
    int Run(const std::vector<ScriptLine>& script);

    /// What one frame of play does after the window's events are handled: by default one world frame. The
    /// bench puts its measures around it.
    void SetFrameWork(std::function<void()> work) { frameWork = std::move(work); }

private:
    using Handler = void (ScriptRunner::*)(const ScriptLine&);
    static const std::map<std::string, Handler>& Handlers();

    void Open(const ScriptLine& line);
    void Key(const ScriptLine& line);
    void Touch(const ScriptLine& line);
    void Pad(const ScriptLine& line);
    void Click(const ScriptLine& line);
    void Wait(const ScriptLine& line);
    void Shot(const ScriptLine& line);
    void Print(const ScriptLine& line);
    void Expect(const ScriptLine& line);
    void StoreRecord(const ScriptLine& line);
    void Fall(const ScriptLine& line);

    void ExpectScene(const ScriptLine& line);
    void ExpectFlag(const ScriptLine& line);
    void ExpectNumber(const ScriptLine& line);
    void ExpectSaved(const ScriptLine& line);
    void ExpectText(const ScriptLine& line);
    static float ReadComparison(const std::string& op, const std::string& number);
    static void Compare(const std::string& what, const std::string& op, float value, float actual);
    void PadButton(const ScriptLine& line, bool down);
    void PadStick(const ScriptLine& line);
    void Finger(int finger, bool down, Vec2 at);
    void FingerMoved(int finger, Vec2 at);
    Vec2 ScreenPoint(const ScriptLine& line, size_t first) const;
    void Frames(int count);

    App& app;
    InputSystem& input;
    GameProbe probe;
    bool checking = false; // the first pass reads every line without acting
    int pad = -1;          // the virtual pad's handle while one is plugged in
    bool padPlanned = false;
    std::map<int, Vec2> fingers; // fingers on the screen, by number
    int firstFinger = -1;
    bool touchscreenKnown = false;
    std::function<void()> frameWork;
};

} // namespace ff::tool
