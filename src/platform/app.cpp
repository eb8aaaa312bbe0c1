#include "platform/app.h"

#include "engine/audio/world_audio.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/world_input.h"
#include "engine/scene/loader.h"
#include "game/components.h"
#include "platform/assets.h"
#include "platform/openal_speaker.h"
#include "platform/sdl_input.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <map>

namespace ff {

namespace {
constexpr int MaxFramesPerDraw = 4; // a slow display runs up to this many frames before it draws

SDL_Color ToSdl(const Colour& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
} // namespace

struct App::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<OpenAlSpeaker> speaker;
    std::map<int, SDL_Texture*> textures;
    AssetReader assets;
    int width = 0, height = 0;
    bool sdlStarted = false;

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

    void DrawBatches(const DrawList& list, const std::vector<DrawBatch>& batches, bool worldSpace) {
        float scale = worldSpace ? height / (2 * list.cameraHalfHeight) : height / 1080.0f;
        std::vector<SDL_Vertex> vertices;
        for (auto& batch : batches) {
            vertices.clear();
            for (auto& v : batch.vertices) {
                Vec2 p = worldSpace ? Vec2((v.position.x - list.cameraCentre.x) * scale + width / 2.0f,
                                           height / 2.0f - (v.position.y - list.cameraCentre.y) * scale)
                                    : v.position * scale;
                vertices.push_back({{p.x, p.y}, ToSdl(v.colour), {v.uv.x, v.uv.y}});
            }
            SDL_RenderGeometry(renderer, Texture(list, batch.texture), vertices.data(),
                               static_cast<int>(vertices.size()), batch.indices.data(),
                               static_cast<int>(batch.indices.size()));
        }
    }
};

App::App(Options opts) : impl(std::make_unique<Impl>()), options(std::move(opts)) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("Fernfoot needs a display, and none could be opened ({}).", SDL_GetError());
        return;
    }
    impl->sdlStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    impl->window = SDL_CreateWindow("Fernfoot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, flags);
    if (!impl->window) {
        error = fmt::format("Fernfoot needs a display, and none could be opened ({}).", SDL_GetError());
        return;
    }
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = fmt::format("Fernfoot could not draw to its window ({}).", SDL_GetError());
        return;
    }
    SDL_GetRendererOutputSize(impl->renderer, &impl->width, &impl->height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    impl->assets = FileAssets(FindAssetRoot());
    store =
        options.storeFile.empty() ? std::make_unique<Store>() : std::make_unique<Store>(options.storeFile);
    world = std::make_unique<World>(impl->assets, *store, options.seed);
    try {
        SetUpWorld(*world);
    } catch (const DataError& bad) {
        error = bad.what();
        return;
    }
    impl->input = std::make_unique<SdlInput>(*world->FindSystem<WorldInput>());
    impl->speaker = std::make_unique<OpenAlSpeaker>(impl->assets);
    auto start = loader::LoadYaml(*world, "campaign.yaml")["start"].as<std::string>();
    int errorsBefore = log::ErrorCount();
    world->LoadScene(start);
    if (log::ErrorCount() != errorsBefore) error = "The game's data has faults (see above).";
}

App::~App() {
    world.reset();
    impl->speaker.reset();
    impl->input.reset();
    for (auto& [index, texture] : impl->textures)
        if (texture) SDL_DestroyTexture(texture);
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
        if (event.type == SDL_APP_WILLENTERBACKGROUND ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED))
            store->Save();
        impl->input->HandleEvent(event);
    }
    return open;
}

void App::StepFrame() {
    world->Step();
    for (auto& command : world->FindSystem<WorldAudio>()->TakeCommands()) impl->speaker->Apply(command);
    impl->speaker->Update();
}

void App::Draw() {
    DrawList list;
    auto* camera = world->FindSystem<CameraRig>();
    float aspect = static_cast<float>(impl->width) / std::max(impl->height, 1);
    camera->aspect = aspect;
    world->FindSystem<SceneRenderer>()->Fill(list, aspect, options.outlines);
    SDL_Color clear = ToSdl(list.clear);
    SDL_SetRenderDrawColor(impl->renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(impl->renderer);
    impl->DrawBatches(list, list.world, true);
    impl->DrawBatches(list, list.overlay, false);
    SDL_RenderPresent(impl->renderer);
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

int App::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (PumpEvents()) {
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
        Draw();
        if (frames == 0) SDL_Delay(1);
    }
    store->Save();
    return 0;
}

} // namespace ff
