#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"

#include <functional>
#include <memory>
#include <string>

namespace ff {

class InputSystem;

/// The window, the GPU, the speakers and the devices around one world.
class App {
public:
    struct Options {
        int width = 1280, height = 720;
        bool hidden = false;   // tools draw off screen
        bool outlines = false; // colliders and debug shapes over the picture
        std::string storeFile; // empty: records kept in memory only
        uint64_t seed = 1;
    };
    /// Opens everything; on failure `Error()` says why in one line.
    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const std::string& Error() const { return error; }
    World& GetWorld() { return *world; }
    Store& GetStore() { return *store; }

    /// Runs until the window closes.
    int Run();
    /// Handles pending window and device events; false once the window was closed.
    bool PumpEvents();
    /// One world frame, with its sounds sent to the speakers.
    void StepFrame();
    void Draw();
    bool SaveShot(const std::string& file);
    void Resize(int width, int height);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::unique_ptr<Store> store;
    std::unique_ptr<World> world;
    Options options;
    std::string error;
};

} // namespace ff
