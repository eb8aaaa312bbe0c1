/*
 * Turns the words of a command line into a CommandLine, or into a message that says what is wrong
 * with them. ReadCommandLine takes the first word as the verb, then walks the rest once, parting
 * plain arguments from options and passing the values that need checking to the small readers.
 * What a verb accepts is kept apart from the walk, in ArgumentCount, Takes and KnownOption. The
 * number of arguments is checked last, since options and arguments may be mixed in any order after
 * the verb.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace ff::tool {

namespace {

constexpr int LargestWindow = 8192; // pixels a side
constexpr int MostCopies = 64;
constexpr int HighestLevel = 999;

bool ReadSize(const std::string& text, CommandLine& line) {
    int width = 0, height = 0;
    char end = 0;
    // The last %c is there to catch leftovers: 1280x720 fills two fields and passes, 1280x720p
    // fills three and 1280x only one, and both are refused.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2) return false;
    if (width <= 0 || height <= 0 || width > LargestWindow || height > LargestWindow) return false;
    // Nothing is stored until both sides have passed. sizeGiven tells a size that was asked for
    // from the default the line starts with.
    line.width = width;
    line.height = height;
    line.sizeGiven = true;
    return true;
}

// Accepts 1 to MostCopies. A 0 is refused because in CommandLine it means that no number was
// given.
bool ReadCopies(const std::string& text, CommandLine& line) {
    int copies = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%d%c", &copies, &end) != 1 || copies < 1 || copies > MostCopies)
        return false;
    line.copies = copies;
    return true;
}

/// A level number, all of `text`; 0 if it is not one.
int ReadLevel(std::string_view text) {
    int level = 0;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The number must use up the whole text, so 12a gives 0, as do an empty text and 1000. A minus
    // sign does get through, which is why callers test for less than 1 and not for 0.
    return fault == std::errc{} && end == text.data() + text.size() && level <= HighestLevel ? level : 0;
}

/// Reads a list of level numbers and ranges, such as "1,4-6".
bool ReadLevels(std::string_view text, CommandLine& line) {
    while (!text.empty()) {
        std::string_view item = text.substr(0, text.find(','));
        // The last item has no comma after it, and remove_prefix must not go past the end, hence
        // the min. With 1,4-6 the first turn takes 1 and leaves 4-6; the second takes that and
        // leaves nothing.
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        size_t dash = item.find('-');
        int first = ReadLevel(item.substr(0, dash));
        int last = dash == std::string_view::npos ? first : ReadLevel(item.substr(dash + 1));
        // An item that is no number reads as 0 and fails the first test. 6-4 fails the second, and
        // so does 4-, whose missing end reads as 0.
        if (first < 1 || last < first) return false;
        // Levels are appended in the order given, duplicates included: 4-6,5 gives 4, 5, 6, 5. A
        // second --levels adds to the first.
        for (int level = first; level <= last; ++level) line.levels.push_back(level);
    }
    // An empty list would mean all levels to the bench, so an empty value is refused.
    return !line.levels.empty();
}

/// The options each verb takes.
bool Takes(const std::string& verb, const std::string& option) {
    if (option == "--outlines") return verb == "run" || verb == "map";
    if (option == "--assets") return verb != "bench"; // a scratch folder's levels and templates are drawn too
    if (option == "--copies") return verb == "route";
    if (option == "--window" || option == "--levels" || option == "--draw-every") return verb == "bench";
    if (option == "--size") return verb == "run" || verb == "random" || verb == "bench";
    // Any option not matched above ends up here, so run and random get a yes even for an unknown
    // one. That is why the caller asks KnownOption too.
    return verb == "run" || verb == "random"; // --save
}

// A new option must be listed here, given its verbs in Takes and handled in the loop of
// ReadCommandLine.
bool KnownOption(const std::string& word) {
    for (const char* option :
         {"--outlines", "--size", "--save", "--assets", "--copies", "--window", "--levels", "--draw-every"})
        if (word == option) return true;
    return false;
}

/// How many plain arguments each verb takes.
int ArgumentCount(const std::string& verb) {
    if (verb == "run" || verb == "timing") return 1;
    if (verb == "map" || verb == "sheet" || verb == "route" || verb == "random") return 2;
    // For bench, as for soak below, this is the strict count; ReadCommandLine lets each of them
    // have one other count.
    if (verb == "check" || verb == "bench") return 0;
    if (verb == "soak") return 2;
    // Marks an unknown verb, which ReadCommandLine turns away before it reads any option.
    return -1;
}

} // namespace

// The text is written by hand, not built from the tables above, so a change to a verb, an option
// or a limit has to be made here too.
const char* Usage() {
    return "usage: fernfoot-tool check [--assets DIR]\n"
           "       fernfoot-tool run SCRIPT [--size WxH] [--save DIR] [--assets DIR] [--outlines]\n"
           "       fernfoot-tool map LEVEL OUT.png [--assets DIR] [--outlines]\n"
           "       fernfoot-tool sheet TEMPLATE OUT.png [--assets DIR]\n"
           "       fernfoot-tool bench [SCENE.yaml] [--levels 1,4-6] [--window] [--size WxH]\n"
           "                    [--draw-every N]\n"
           "       fernfoot-tool route PLAN.txt ROUTE.txt [--assets DIR] [--copies N]\n"
           "       fernfoot-tool timing ROUTE.txt [--assets DIR]\n"
           "       fernfoot-tool random SEED FRAMES [--size WxH] [--save DIR]\n"
           "  (random play from the menu; fails on a logged error, a negative bank or a record going back)\n"
           "       fernfoot-tool soak [CHANGES MINUTES]   (300 scene changes, then 30 minutes idle in the\n"
           "  busiest level; fails when the heap or the count of objects grows)\n"
           "A script has one command to a line ('#' starts a comment):\n"
           "  open SCENE NAME          wait FRAMES             shot FILE.png        print\n"
           "  open FILE.yaml           (a scene file outside the game; its folder is read first)\n"
           "  key down|up KEY          click PATH/OF/ELEMENT\n"
           "  touch down|move FINGER X Y, touch up FINGER [X Y]   (pixels from the top-left corner)\n"
           "  pad add|remove, pad down|up south|east|west|north|start|select, pad stick X Y\n"
           "  expect scene NAME, expect [not] grounded|gliding|wallsliding,\n"
           "  expect x|y|health|fruits|timer <|>|=|<=|>= NUMBER, expect saved KEY <|>|=|<=|>= NUMBER\n"
           "  expect text PATH/OF/ELEMENT = TEXT   (what a text element shows, to the letter)\n"
           "  store KEY NUMBER         (writes a record: a whole number as an integer, else a float)\n"
           "  fall                     (the player falls as into a pit: a heart lost, back at the "
           "checkpoint)\n"
           "A plan: script lines to start with, then the points to pass and the goal, in order:\n"
           "  via X Y [RADIUS]         fruit UNITS (each fruit is worth that much way)    goal\n"
           "  and after goal the lines to copy to the end of the route.\n"
           "--copies N plays at most N copies of the game at once in a route search.\n"
           "timing replays a keys route and tries each jump press 3 frames earlier and later.\n"
           "--assets DIR reads DIR before the game's assets, so that its campaign.yaml replaces the "
           "game's.\n";
}

std::optional<CommandLine> ReadCommandLine(const std::vector<std::string>& words, std::string& error) {
    if (words.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    CommandLine line;
    line.verb = words[0];
    if (ArgumentCount(line.verb) < 0) {
        error = "unknown command '" + line.verb + "'";
        return std::nullopt;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        // A reference to the option's own word, which stays put when a branch below steps i on to
        // the value. After a good value the chain of tests goes on, but no later name matches, so
        // i is stepped once at most.
        const std::string& word = words[i];
        // Only two dashes make an option; a word such as -5 counts as a plain argument.
        if (word.rfind("--", 0) != 0) {
            line.arguments.push_back(word);
            continue;
        }
        if (!Takes(line.verb, word) || !KnownOption(word)) {
            error = line.verb + " takes no option " + word;
            return std::nullopt;
        }
        // The options without a value come first, so that they may be the last word. The branches
        // after the check for a missing value can then rely on words[i + 1].
        if (word == "--outlines") {
            line.outlines = true;
        } else if (word == "--window") {
            line.window = true;
        } else if (i + 1 == words.size()) {
            error = word + " needs a value";
            return std::nullopt;
        } else if (word == "--size" && !ReadSize(words[++i], line)) {
            error = "--size wants WIDTHxHEIGHT in pixels, such as 1280x720; not '" + words[i] + "'";
            return std::nullopt;
        } else if (word == "--levels" && !ReadLevels(words[++i], line)) {
            error = "--levels wants level numbers and ranges, such as 1,4-6; not '" + words[i] + "'";
            return std::nullopt;
        } else if (word == "--draw-every" && (line.drawEvery = ReadLevel(words[++i])) < 1) {
            // ReadLevel serves for a count of frames as well, so HighestLevel is also the upper
            // limit here.
            error = "--draw-every wants a number of frames from 1 to 999; not '" + words[i] + "'";
            return std::nullopt;
        } else if (word == "--save") {
            line.saveFolder = words[++i];
        } else if (word == "--assets") {
            line.assetFolders.push_back(words[++i]);
        } else if (word == "--copies" && !ReadCopies(words[++i], line)) {
            error = "--copies wants a number from 1 to " + std::to_string(MostCopies) + "; not '" + words[i] +
                    "'";
            return std::nullopt;
        }
    }
    // A bench may be given one scene file to measure instead of the levels.
    bool benchOfFile = line.verb == "bench" && line.arguments.size() == 1;
    // Together with the line above, this lets bench have no argument or one, and soak none or two;
    // soak with a single argument is still an error.
    bool soakAsItComes = line.verb == "soak" && line.arguments.empty();
    if (static_cast<int>(line.arguments.size()) != ArgumentCount(line.verb) && !benchOfFile &&
        !soakAsItComes) {
        error = line.verb + " takes " + std::to_string(ArgumentCount(line.verb)) + " argument(s)";
        return std::nullopt;
    }
    return line;
}

} // namespace ff::tool
