#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class InputSystem;

/// Pixels in memory, 8-bit RGBA, top row first: what the tools draw, letter and save.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Picture() = default;
    Picture(int w, int h, Colour fill = {0, 0, 0, 0});
    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    /// Copies `other` with its top-left corner at (x, y), cut to this picture.
    void Paste(const Picture& other, int x, int y);
    /// Lays `other` over this one by its alpha, top-left corner at (x, y).
    void Blend(const Picture& other, int x, int y);
    void FillRect(int x, int y, int w, int h, Colour colour);
    bool SavePng(const std::string& file) const;
};

/// The window, the GPU, the speakers and the devices around one world.
class App {
public:
    struct Options {
        int width = 1280, height = 720;
        bool hidden = false;        // tools draw off screen
        bool outlines = false;      // colliders and debug shapes over the picture
        bool silent = false;        // no sound device is opened; sound commands are dropped
        bool openStartScene = true; // false leaves the world empty for whoever fills it
        std::string storeFile;      // empty: records kept in memory only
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
    int Width() const;
    int Height() const;

    /// Runs until the window closes.
    int Run();
    /// Handles pending window and device events; false once the window was closed.
    bool PumpEvents();
    /// One world frame, with its sounds sent to the speakers.
    void StepFrame();
    void Draw();
    /// Batches (one draw call each) in the draw list of the last Draw().
    size_t LastDrawBatches() const;
    bool SaveShot(const std::string& file);
    void Resize(int width, int height);

    // Pictures for the tools.

    /// Holds the camera still with its centre at `centre` and `halfHeight` units from there to the top edge,
    /// until ReleaseCamera(). Cameras in the scene are ignored meanwhile.
    void PlaceCamera(Vec2 centre, float halfHeight);
    /// Gives the camera back to the scene's cameras, which it joins at once.
    void ReleaseCamera();
    /// The world as the camera sees it, without the interface, drawn off screen at this many pixels.
    Picture DrawPicture(int width, int height);
    /// The largest side a single DrawPicture() can have.
    int MaxPictureSide() const;
    /// Text in the game's font, `pixelHeight` pixels high, on a clear background; empty if the font is
    /// missing.
    Picture Lettering(const std::string& text, int pixelHeight, Colour colour);

private:
    void OpenStartScene();

    struct Impl;
    std::unique_ptr<Impl> impl;
    std::unique_ptr<Store> store;
    std::unique_ptr<World> world;
    Options options;
    std::string error;
};

} // namespace ff
