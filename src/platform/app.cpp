#include "platform/app.h"

#include "engine/audio/speaker.h"
#include "engine/audio/world_audio.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/graphics/renderer.h"
#include "engine/input/world_input.h"
#include "engine/scene/loader.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"
#include "game/components.h"
#include "platform/assets.h"
#include "platform/launch_clock.h"
#include "platform/openal_speaker.h"
#include "platform/sdl_input.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace ff {

namespace {
constexpr int MaxFramesPerDraw = 4;   // a slow display runs up to this many frames before it draws
constexpr int LargestPicture = 16384; // pixels a side; larger pictures are drawn in pieces by the tools
constexpr float FarAway = 1e6f;       // camera bounds that never hold a placed camera back
constexpr const char* FontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int BackgroundNap = 100; // milliseconds between looks at the events while the game is away

bool GoesToBackground(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

bool ComesBack(const SDL_Event& event) {
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    return event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED;
}

SDL_Color ToSdl(const Colour& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// Light-map units (0..Range) to the light map's pixels (0..1); alpha stays as it is.
Colour ToLightMap(const Colour& c) {
    float k = 1 / LightMap::Range;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

/// How the light map is drawn. Its alpha channel holds, while one light is drawn, the share of that light
/// that shadows take away there.
struct LightBlends {
    // Shadow volumes write their alpha and leave the colour alone, so that overlapping ones never darken
    // twice.
    SDL_BlendMode shadowMask =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    // A glow adds its colour where no shadow takes it away.
    SDL_BlendMode glow = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_ONE,
                                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Clears the shadows of one light before the next.
    SDL_BlendMode clearMask =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    // The world times twice the map: a map pixel of one half (light 1) leaves the world as drawn.
    SDL_BlendMode multiply = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR,
                                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                        SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
};
static_assert(LightMap::Range == 2, "the multiply blend doubles the map, which holds half the light");
} // namespace

struct App::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<Speaker> speaker;
    std::map<int, SDL_Texture*> textures;
    std::map<int, TTF_Font*> fonts;     // by pixel height
    SDL_Texture* worldTarget = nullptr; // the world's picture when it is drawn below full size
    SDL_Texture* lightTarget = nullptr; // the light map, made when a scene first has lights
    bool lightsFailed = false;          // the renderer cannot blend the light map; the world is drawn unlit
    LightBlends blends;
    int worldWidth = 0, worldHeight = 0; // pixels of the world's picture in the last Draw()
    AssetReader assets;
    std::shared_ptr<std::vector<AssetReader>> folders = std::make_shared<std::vector<AssetReader>>();
    Ref<Object> viewpoint; // the placed camera of the tools
    Vec2 mouse{0, 0};      // layout units, for the wheel
    int width = 0, height = 0;
    size_t drawCalls = 0;    // of the last Draw(): triangles, copies and fills sent to the GPU
    double pixelsFilled = 0; // by the triangles and copies of the last Draw(), in their targets' pixels
    std::vector<SDL_Vertex> vertices; // kept from batch to batch
    DrawList frameList;               // and from frame to frame
    bool sdlStarted = false;
    bool ttfStarted = false;

    TTF_Font* Font(int pixelHeight) {
        if (auto it = fonts.find(pixelHeight); it != fonts.end()) return it->second;
        if (!ttfStarted) ttfStarted = TTF_Init() == 0;
        TTF_Font* font = ttfStarted ? TTF_OpenFont(FontFile, pixelHeight) : nullptr;
        if (!font) log::Warning("the font {} could not be opened: {}", FontFile, TTF_GetError());
        return fonts[pixelHeight] = font;
    }

    SDL_Texture* Texture(const DrawList& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.textures.size())) return nullptr;
        if (auto it = textures.find(index); it != textures.end()) return it->second;
        SDL_Texture* texture = nullptr;
        if (auto bytes = assets("atlas/" + list.textures[index])) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            if (SDL_Surface* surface = IMG_Load_RW(rw, 1)) {
                texture = SDL_CreateTextureFromSurface(renderer, surface);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(surface);
            }
        }
        if (!texture) log::Error("atlas page '{}' could not be loaded", list.textures[index]);
        return textures[index] = texture;
    }

    /// Fills the draw list as the camera sees the world at the target's shape. The one list is filled again
    /// each frame, keeping its storage.
    const DrawList& Fill(World& world, int targetWidth, int targetHeight, bool outlines) {
        frameList.Reset();
        auto* camera = world.FindSystem<CameraRig>();
        float aspect = static_cast<float>(targetWidth) / std::max(targetHeight, 1);
        camera->aspect = aspect;
        world.FindSystem<SceneRenderer>()->Fill(frameList, aspect, outlines);
        if (auto* ui = world.FindSystem<UiSystem>()) {
            ui->SetScreen({static_cast<float>(targetWidth), static_cast<float>(targetHeight)});
            ui->Fill(frameList);
        }
        return frameList;
    }

    /// Mouse and fingers as the interface's pointers, in its layout units.
    void RoutePointer(World& world, const SDL_Event& event) {
        auto* router = world.FindSystem<PointerRouter>();
        auto* ui = world.FindSystem<UiSystem>();
        if (!router || !ui) return;
        ui->SetScreen({static_cast<float>(width), static_cast<float>(height)});
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        // Mouse positions are in window points, which differ from pixels on dense screens.
        Vec2 perPoint{windowWidth > 0 ? float(width) / windowWidth : 1,
                      windowHeight > 0 ? float(height) / windowHeight : 1};
        auto mouseAt = [&](int x, int y) { return ui->ScreenToLayout(Vec2(float(x), float(y)) * perPoint); };
        auto fingerAt = [&](float x, float y) { return ui->ScreenToLayout({x * width, y * height}); };
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            router->Queue(PointerRouter::MousePointer,
                          event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                          mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            mouse = mouseAt(event.motion.x, event.motion.y);
            router->Queue(PointerRouter::MousePointer, PointerPhase::Move, mouse);
            break;
        case SDL_MOUSEWHEEL:
            router->QueueScroll(mouse, {float(event.wheel.x), float(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            auto phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                         : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
            router->Queue(static_cast<int>(event.tfinger.fingerId), phase,
                          fingerAt(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) router->ReleaseAll();
            break;
        default:
            break;
        }
    }

    /// The texture the world is drawn into at `w` x `h` pixels, made again when the size changes.
    SDL_Texture* WorldTarget(int w, int h) {
        int tw = 0, th = 0;
        if (worldTarget) SDL_QueryTexture(worldTarget, nullptr, nullptr, &tw, &th);
        if (worldTarget && tw == w && th == h) return worldTarget;
        if (worldTarget) SDL_DestroyTexture(worldTarget);
        worldTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!worldTarget) log::Warning("the world cannot be drawn at {}x{}: {}", w, h, SDL_GetError());
        return worldTarget;
    }

    /// The world's part of the picture, at the display's render scale of the window's pixels.
    void DrawWorld(World& world, const DrawList& list) {
        auto* display = world.FindSystem<Display>();
        float scale = display ? display->RenderScale() : 1;
        int w = std::max(1, static_cast<int>(std::lround(width * scale)));
        int h = std::max(1, static_cast<int>(std::lround(height * scale)));
        SDL_Texture* target = w < width || h < height ? WorldTarget(w, h) : nullptr;
        if (target && SDL_SetRenderTarget(renderer, target) == 0) {
            DrawWorldBatches(list, w, h, target);
            SDL_SetRenderTarget(renderer, nullptr);
            Clear(list);
            CopyOver(target, width, height);
        } else {
            w = width;
            h = height;
            DrawWorldBatches(list, width, height, nullptr);
        }
        worldWidth = w;
        worldHeight = h;
    }

    /// Tells the world what it runs on: the window's pixels, the screen's density and the memory.
    void DescribeDevice(World& world) {
        auto* display = world.FindSystem<Display>();
        if (!display) return;
        display->screenWidth = width;
        display->screenHeight = height;
        float dpi = 0;
        int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
        display->dpi = SDL_GetDisplayDPI(std::max(index, 0), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
        display->memoryMegabytes = SDL_GetSystemRAM();
    }

    void Clear(const DrawList& list) {
        SDL_Color clear = ToSdl(list.clear);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer);
    }

    void DrawBatches(const DrawList& list, const std::vector<DrawBatch>& batches, bool worldSpace,
                     int targetWidth, int targetHeight, size_t from = 0, size_t to = SIZE_MAX) {
        for (size_t i = from; i < std::min(to, batches.size()); ++i)
            DrawOne(list, batches[i], worldSpace, targetWidth, targetHeight, ToSdl);
    }

    template <typename ColourOf>
    void DrawOne(const DrawList& list, const DrawBatch& batch, bool worldSpace, int targetWidth,
                 int targetHeight, ColourOf colourOf) {
        if (batch.indices.empty()) return;
        float scale = worldSpace ? targetHeight / (2 * list.cameraHalfHeight) : targetHeight / 1080.0f;
        vertices.clear();
        for (auto& v : batch.vertices) {
            Vec2 p = worldSpace ? Vec2((v.position.x - list.cameraCentre.x) * scale + targetWidth / 2.0f,
                                       targetHeight / 2.0f - (v.position.y - list.cameraCentre.y) * scale)
                                : v.position * scale;
            vertices.push_back({{p.x, p.y}, colourOf(v.colour), {v.uv.x, v.uv.y}});
        }
        pixelsFilled += FilledPixels(vertices, batch.indices);
        ++drawCalls;
        SDL_RenderGeometry(renderer, Texture(list, batch.texture), vertices.data(),
                           static_cast<int>(vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }

    /// The pixels of a target of w x h that a world rectangle covers, widened to whole pixels and cut to
    /// the target.
    static SDL_Rect PixelsOf(const DrawList& list, const Rect& area, int w, int h) {
        float scale = h / (2 * list.cameraHalfHeight);
        auto x = [&](float units) { return (units - list.cameraCentre.x) * scale + w / 2.0f; };
        auto y = [&](float units) { return h / 2.0f - (units - list.cameraCentre.y) * scale; };
        int left = std::max(0, static_cast<int>(std::floor(x(area.min.x))));
        int right = std::min(w, static_cast<int>(std::ceil(x(area.max.x))));
        int top = std::max(0, static_cast<int>(std::floor(y(area.max.y))));
        int bottom = std::min(h, static_cast<int>(std::ceil(y(area.min.y))));
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }

    /// The pixels that the triangles cover, counting each time a pixel is covered again.
    static double FilledPixels(const std::vector<SDL_Vertex>& corners, const std::vector<int>& indices) {
        double area = 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            SDL_FPoint a = corners[indices[i]].position, b = corners[indices[i + 1]].position,
                       c = corners[indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    /// Copies a whole texture over the whole current target of w x h pixels.
    void CopyOver(SDL_Texture* texture, int w, int h) {
        pixelsFilled += static_cast<double>(w) * h;
        ++drawCalls;
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }

    /// Clears the current target (`target`, or the window when null) of w x h pixels and draws the world's
    /// batches into it, with the light map over the lit ones when the scene has lights. The light map is
    /// drawn first: a software GPU then finishes it quickly on its own, rather than waiting for the whole
    /// world before it can blend the two.
    void DrawWorldBatches(const DrawList& list, int w, int h, SDL_Texture* target) {
        SDL_Texture* lights = list.lights ? DrawLightMap(list, *list.lights, w, h, target) : nullptr;
        Clear(list);
        if (!lights) {
            DrawBatches(list, list.world, true, w, h);
            return;
        }
        DrawBatches(list, list.world, true, w, h, 0, list.lights->litBatches);
        CopyOver(lights, w, h);
        DrawBatches(list, list.world, true, w, h, list.lights->litBatches);
    }

    /// The light map at its share of w x h pixels, made again when the size changes.
    SDL_Texture* LightTarget(int w, int h) {
        int tw = 0, th = 0;
        if (lightTarget) SDL_QueryTexture(lightTarget, nullptr, nullptr, &tw, &th);
        if (lightTarget && tw == w && th == h) return lightTarget;
        if (lightTarget) SDL_DestroyTexture(lightTarget);
        lightTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (lightTarget) SDL_SetTextureScaleMode(lightTarget, SDL_ScaleModeLinear);
        return lightTarget;
    }

    /// Draws the light map for a picture of w x h pixels, set to multiply what it is copied over, and goes
    /// back to `target`. Null when the renderer cannot blend it.
    SDL_Texture* DrawLightMap(const DrawList& list, const LightMap& map, int w, int h, SDL_Texture* target) {
        if (lightsFailed) return nullptr;
        int mapWidth = std::max(1, static_cast<int>(std::lround(w * map.scale)));
        int mapHeight = std::max(1, static_cast<int>(std::lround(h * map.scale)));
        SDL_Texture* lights = LightTarget(mapWidth, mapHeight);
        if (!lights || SDL_SetRenderTarget(renderer, lights) != 0 ||
            SDL_SetTextureBlendMode(lights, blends.multiply) != 0) {
            log::Warning("the scene's lights cannot be drawn on this renderer ({}); it is drawn unlit",
                         SDL_GetError());
            lightsFailed = true;
            SDL_SetRenderTarget(renderer, target);
            return nullptr;
        }
        SDL_Color ambient = ToSdl(ToLightMap(map.ambient));
        SDL_SetRenderDrawColor(renderer, ambient.r, ambient.g, ambient.b, 0);
        SDL_RenderClear(renderer);
        auto lightColour = [](const Colour& c) { return ToSdl(ToLightMap(c)); };
        for (auto& pass : map.passes) {
            bool shadowed = !pass.shadows.indices.empty();
            // A light's shadows matter only under its glow: they are drawn, and cleared, there alone.
            SDL_Rect reach = PixelsOf(list, pass.reach, mapWidth, mapHeight);
            if (shadowed) {
                SDL_RenderSetClipRect(renderer, &reach);
                SDL_SetRenderDrawBlendMode(renderer, blends.shadowMask);
                DrawOne(list, pass.shadows, true, mapWidth, mapHeight, ToSdl);
            }
            SDL_SetRenderDrawBlendMode(renderer, blends.glow);
            DrawOne(list, pass.glow, true, mapWidth, mapHeight, lightColour);
            if (shadowed) {
                SDL_SetRenderDrawBlendMode(renderer, blends.clearMask);
                SDL_RenderFillRect(renderer, &reach);
                SDL_RenderSetClipRect(renderer, nullptr);
                pixelsFilled += static_cast<double>(reach.w) * reach.h;
                ++drawCalls;
            }
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, target);
        return lights;
    }
};

void App::AddAssetFolder(const std::string& folder) { impl->folders->push_back(FileAssets(folder)); }

App::App(Options opts) : impl(std::make_unique<Impl>()), options(std::move(opts)) {
    if (!OpenWindow() || !MakeWorld()) return;
    impl->DescribeDevice(*world);
    impl->input = std::make_unique<SdlInput>(*world->FindSystem<WorldInput>());
    if (options.silent)
        impl->speaker = std::make_unique<SilentSpeaker>();
    else
        impl->speaker = std::make_unique<OpenAlSpeaker>(impl->assets);
    if (options.openStartScene) OpenStartScene();
}

bool App::OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("Fernfoot needs a display, and none could be opened ({}).", SDL_GetError());
        return false;
    }
    impl->sdlStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    impl->window = SDL_CreateWindow("Fernfoot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, flags);
    if (!impl->window) {
        error = fmt::format("Fernfoot needs a display, and none could be opened ({}).", SDL_GetError());
        return false;
    }
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = fmt::format("Fernfoot could not draw to its window ({}).", SDL_GetError());
        return false;
    }
    // Flat colours draw without a texture, and so with the renderer's own blend mode, which starts as "none":
    // a see-through backdrop would cover everything.
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(impl->renderer, &impl->width, &impl->height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    return true;
}

bool App::MakeWorld() {
    for (const std::string& folder : options.assetFolders) AddAssetFolder(folder);
    impl->assets = [folders = impl->folders, baked = FileAssets(FindAssetRoot())](
                       const std::string& path) -> std::optional<std::string> {
        for (auto& folder : *folders)
            if (auto text = folder(path)) return text;
        return baked(path);
    };
    store =
        options.storeFile.empty() ? std::make_unique<Store>() : std::make_unique<Store>(options.storeFile);
    world = std::make_unique<World>(impl->assets, *store, options.seed);
    try {
        SetUpWorld(*world);
    } catch (const DataError& bad) {
        error = bad.what();
        return false;
    } catch (const YAML::Exception& bad) {
        error = fmt::format("The game's shared data has a fault at line {}: {}", bad.mark.line + 1, bad.msg);
        return false;
    }
    return true;
}

void App::OpenStartScene() {
    std::string scene = options.startScene;
    if (scene.empty()) {
        YAML::Node start = loader::LoadYaml(*world, "campaign.yaml")["start"];
        if (!start.IsScalar()) {
            error = "campaign.yaml: names no start scene";
            return;
        }
        scene = start.Scalar();
    }
    int errorsBefore = log::ErrorCount();
    world->LoadScene(scene);
    if (log::ErrorCount() != errorsBefore) error = "The game's data has faults (see above).";
}

App::~App() {
    world.reset();
    impl->speaker.reset();
    impl->input.reset();
    for (auto& [index, texture] : impl->textures)
        if (texture) SDL_DestroyTexture(texture);
    if (impl->worldTarget) SDL_DestroyTexture(impl->worldTarget);
    if (impl->lightTarget) SDL_DestroyTexture(impl->lightTarget);
    for (auto& [size, font] : impl->fonts)
        if (font) TTF_CloseFont(font);
    if (impl->ttfStarted) TTF_Quit();
    if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
    if (impl->window) SDL_DestroyWindow(impl->window);
    if (impl->sdlStarted) SDL_Quit();
}

bool App::PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SDL_GetRendererOutputSize(impl->renderer, &impl->width, &impl->height);
        // Records written without a save of their own reach the disk when the game goes to the background.
        if (GoesToBackground(event)) {
            store->Save();
            SetBackground(true);
        } else if (ComesBack(event)) {
            SetBackground(false);
        }
        impl->input->HandleEvent(event);
        impl->RoutePointer(*world, event);
    }
    return open;
}

void App::SetBackground(bool away) {
    if (away == background) return;
    background = away;
    if (impl->speaker) impl->speaker->Suspend(away);
    if (away)
        log::Info("the game went to the background; it holds still and silent");
    else
        log::Info("the game is back; its sound goes on");
}

void App::StepFrame() {
    world->Step();
    for (auto& command : world->FindSystem<WorldAudio>()->TakeCommands()) impl->speaker->Apply(command);
    impl->speaker->Update();
}

int App::Width() const { return impl->width; }
int App::Height() const { return impl->height; }
size_t App::LastDrawCalls() const { return impl->drawCalls; }

double App::LastDrawOverdraw() const {
    return impl->width > 0 && impl->height > 0
               ? impl->pixelsFilled / (static_cast<double>(impl->width) * impl->height)
               : 0;
}

void App::Draw() {
    impl->pixelsFilled = 0;
    impl->drawCalls = 0;
    const DrawList& list = impl->Fill(*world, impl->width, impl->height, options.outlines);
    impl->DrawWorld(*world, list);
    impl->DrawBatches(list, list.overlay, false, impl->width, impl->height);
    SDL_RenderPresent(impl->renderer);
}

void App::FinishDrawing() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    if (std::string_view(info.name).starts_with("opengl"))
        if (auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

bool App::SaveShot(const std::string& file) {
    Draw();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, impl->width, impl->height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch);
    bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void App::Resize(int width, int height) {
    SDL_SetWindowSize(impl->window, width, height);
    SDL_GetRendererOutputSize(impl->renderer, &impl->width, &impl->height);
    if (impl->width != width || impl->height != height) {
        impl->width = width;
        impl->height = height;
        SDL_RenderSetLogicalSize(impl->renderer, width, height);
    }
}

void App::PlaceCamera(Vec2 centre, float halfHeight) {
    Object* viewpoint = impl->viewpoint.Get();
    if (!viewpoint) {
        viewpoint = &world->CreateObject("Viewpoint");
        viewpoint->Add<VirtualCamera>();
        impl->viewpoint = viewpoint;
    }
    auto& camera = *viewpoint->Get<VirtualCamera>();
    camera.lensSize = halfHeight;
    camera.boundsMin = {-FarAway, -FarAway};
    camera.boundsMax = {FarAway, FarAway};
    viewpoint->SetPosition(centre);
    // Made last and active, it is the camera the rig follows; a snapped frame of no time puts the rig on it.
    viewpoint->SetActive(false);
    viewpoint->SetActive(true);
    auto& rig = *world->FindSystem<CameraRig>();
    rig.Snap();
    rig.LateUpdate(0, 0);
}

void App::ReleaseCamera() {
    if (Object* viewpoint = impl->viewpoint.Get()) viewpoint->SetActive(false);
    world->FindSystem<CameraRig>()->Snap();
}

Picture App::DrawPicture(int width, int height) {
    Picture picture(width, height);
    SDL_Texture* target =
        SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(impl->renderer, target) != 0) {
        log::Error("an off-screen picture of {}x{} could not be made: {}", width, height, SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        return picture;
    }
    const DrawList& list = impl->Fill(*world, width, height, options.outlines);
    impl->DrawWorldBatches(list, width, height, target);
    SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, picture.rgba.data(), width * 4);
    SDL_SetRenderTarget(impl->renderer, nullptr);
    SDL_DestroyTexture(target);
    return picture;
}

int App::MaxPictureSide() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? std::min(side, LargestPicture) : LargestPicture;
}

Picture App::Lettering(const std::string& text, int pixelHeight, Colour colour) {
    TTF_Font* font = impl->Font(pixelHeight);
    if (!font || text.empty()) return {};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(colour));
    if (!drawn) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return {};
    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    rgba->w * 4, picture.At(0, y));
    SDL_FreeSurface(rgba);
    return picture;
}

int App::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool shown = false;
    while (PumpEvents() && !world->QuitRequested()) {
        if (background) {
            // Away, the world stands still: time spent there is not made up when the game returns.
            SDL_WaitEventTimeout(nullptr, BackgroundNap);
            last = SDL_GetPerformanceCounter();
            pending = 0;
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        pending += (now - last) / frequency;
        last = now;
        int frames = 0;
        while (pending >= World::FrameTime && frames < MaxFramesPerDraw) {
            StepFrame();
            pending -= World::FrameTime;
            ++frames;
        }
        if (frames == MaxFramesPerDraw) pending = 0; // time spent suspended is dropped
        if (frames > 0) {
            Draw(); // a picture only when the world has moved on
            if (!shown)
                log::Info("the first picture was shown {:.0f} ms after launch", SecondsSinceLaunch() * 1000);
            shown = true;
        } else {
            SDL_Delay(1);
        }
    }
    store->Save();
    return 0;
}

} // namespace ff
