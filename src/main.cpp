#include "engine/base/log.h"
#include "platform/app.h"

#include <SDL2/SDL.h>
#include <cstdio>

/// `fernfoot [SCENE]`: the game, opening the named scene instead of the menu when one is given.
int main(int argc, char** argv) {
    char* folder = SDL_GetPrefPath("Fernfoot", "Fernfoot");
    ff::App::Options options;
    if (folder) options.storeFile = std::string(folder) + "records";
    SDL_free(folder);
    if (argc > 1) options.startScene = argv[1];
    ff::App app(options);
    if (!app.Error().empty()) {
        std::fprintf(stderr, "%s\n", app.Error().c_str());
        return 1;
    }
    return app.Run();
}
