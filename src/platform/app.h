#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "platform/picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class InputSystem;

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
        std::string startScene;     // empty: the campaign's start scene
        /// Folders whose files are read before the game's assets from the start, so that one may hold a
        /// campaign of its own (the scene list of a test).
        std::vector<std::string> assetFolders;
        uint64_t seed = 1;
    };
    /// Opens everything; on failure `Error()` says why in one line.
    explicit App(Options opts);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const std::string& Error() const { return error; }
    World& GetWorld() { return *world; }
    Store& GetStore() { return *store; }
    int Width() const;
    int Height() const;

    /// A folder whose files are read before the game's assets, such as the scenes the tests play.
    void AddAssetFolder(const std::string& folder);

    /// Runs until the window closes.
    int Run();
    /// Handles pending window and device events; false once the window was closed.
    bool PumpEvents();
    /// Minimized, or sent to the background by the system: Run() steps no frames and nothing sounds.
    bool InBackground() const { return background; }
    /// One world frame, with its sounds sent to the speakers.
    void StepFrame();
    void Draw();
    /// Waits until the GPU has finished the pictures drawn so far. Off screen nothing else waits for them,
    /// and a software GPU would queue frame after frame; the bench waits so that it times each one.
    void FinishDrawing();
    /// Calls to the GPU that the last Draw() made: batches of triangles, copies and fills.
    size_t LastDrawCalls() const;
    /// Pixels that the last Draw() filled, as many times as each was drawn over, for each pixel of the
    /// window: what a software GPU pays for.
    double LastDrawOverdraw() const;
    /// Pixels of the world's picture in the last Draw(): the window's size times the render scale.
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
    /// Each step of opening sets `error` and returns false when it fails.
    bool OpenWindow();
    bool MakeWorld();
    void OpenStartScene();
    void SetBackground(bool away);

    struct Impl;
    std::unique_ptr<Impl> impl;
    std::unique_ptr<Store> store;
    std::unique_ptr<World> world;
    Options options;
    std::string error;
    bool background = false;
};

} // namespace ff
