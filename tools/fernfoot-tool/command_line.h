#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ff::tool {

/// What the tool was asked to do: a verb, its plain arguments and the options.
struct CommandLine {
    std::string verb;
    std::vector<std::string> arguments;
    int width = 1280, height = 720;        // --size WxH, the window the game believes it has
    std::string saveFolder;                // --save DIR: records kept in DIR/records; empty: in memory only
    bool outlines = false;                 // --outlines
    std::vector<std::string> assetFolders; // --assets DIR, each read before the game's assets
    bool sizeGiven = false;
    int copies = 0;          // --copies N: copies of the game a search plays at once; 0: one for every move
    bool window = false;     // --window: the bench draws to a real window
    std::vector<int> levels; // --levels 1,4-6: the levels the bench measures; empty: all
    int drawEvery = 0;       // --draw-every N: the bench draws one frame in N; 0: its default
};

/// Reads the command line; on a fault returns nothing and `error` says what is wrong.
std::optional<CommandLine> ReadCommandLine(const std::vector<std::string>& words, std::string& error);

/// How to call the tool, for a wrong command line.
const char* Usage();

} // namespace ff::tool
