#include "command_line.h"

#include <cstdio>

namespace ff::tool {

namespace {

constexpr int LargestWindow = 8192; // pixels a side
constexpr int MostCopies = 64;

bool ReadSize(const std::string& text, CommandLine& line) {
    int width = 0, height = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2) return false;
    if (width <= 0 || height <= 0 || width > LargestWindow || height > LargestWindow) return false;
    line.width = width;
    line.height = height;
    line.sizeGiven = true;
    return true;
}

bool ReadCopies(const std::string& text, CommandLine& line) {
    int copies = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%d%c", &copies, &end) != 1 || copies < 1 || copies > MostCopies)
        return false;
    line.copies = copies;
    return true;
}

/// The options each verb takes.
bool Takes(const std::string& verb, const std::string& option) {
    if (option == "--outlines") return verb == "run" || verb == "map";
    if (option == "--assets") return verb != "bench"; // a scratch folder's levels and templates are drawn too
    if (option == "--copies") return verb == "route";
    return verb == "run"; // --size and --save
}

/// How many plain arguments each verb takes.
int ArgumentCount(const std::string& verb) {
    if (verb == "run" || verb == "timing") return 1;
    if (verb == "map" || verb == "sheet" || verb == "route") return 2;
    if (verb == "check" || verb == "bench") return 0;
    return -1;
}

} // namespace

const char* Usage() {
    return "usage: fernfoot-tool check [--assets DIR]\n"
           "       fernfoot-tool run SCRIPT [--size WxH] [--save DIR] [--assets DIR] [--outlines]\n"
           "       fernfoot-tool map LEVEL OUT.png [--assets DIR] [--outlines]\n"
           "       fernfoot-tool sheet TEMPLATE OUT.png [--assets DIR]\n"
           "       fernfoot-tool bench [SCENE.yaml]\n"
           "       fernfoot-tool route PLAN.txt ROUTE.txt [--assets DIR] [--copies N]\n"
           "       fernfoot-tool timing ROUTE.txt [--assets DIR]\n"
           "A script has one command to a line ('#' starts a comment):\n"
           "  open SCENE NAME          wait FRAMES             shot FILE.png        print\n"
           "  open FILE.yaml           (a scene file outside the game; its folder is read first)\n"
           "  key down|up KEY          click PATH/OF/ELEMENT\n"
           "  touch down|move FINGER X Y, touch up FINGER [X Y]   (pixels from the top-left corner)\n"
           "  pad add|remove, pad down|up south|east|west|north|start|select, pad stick X Y\n"
           "  expect scene NAME, expect [not] grounded|gliding|wallsliding,\n"
           "  expect x|y|health|fruits|timer <|>|=|<=|>= NUMBER, expect saved KEY <|>|=|<=|>= NUMBER\n"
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
        const std::string& word = words[i];
        if (word.rfind("--", 0) != 0) {
            line.arguments.push_back(word);
            continue;
        }
        if (!Takes(line.verb, word) || (word != "--outlines" && word != "--size" && word != "--save" &&
                                        word != "--assets" && word != "--copies")) {
            error = line.verb + " takes no option " + word;
            return std::nullopt;
        }
        if (word == "--outlines") {
            line.outlines = true;
        } else if (i + 1 == words.size()) {
            error = word + " needs a value";
            return std::nullopt;
        } else if (word == "--size" && !ReadSize(words[++i], line)) {
            error = "--size wants WIDTHxHEIGHT in pixels, such as 1280x720; not '" + words[i] + "'";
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
    if (static_cast<int>(line.arguments.size()) != ArgumentCount(line.verb) && !benchOfFile) {
        error = line.verb + " takes " + std::to_string(ArgumentCount(line.verb)) + " argument(s)";
        return std::nullopt;
    }
    return line;
}

} // namespace ff::tool
