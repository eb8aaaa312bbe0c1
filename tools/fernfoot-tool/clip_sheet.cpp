#include "clip_sheet.h"

#include "engine/animation/animator.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "platform/app.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <optional>

namespace ff::tool {

namespace {

constexpr int FramesPerClip = 8;
constexpr float PixelsPerUnit = 64; // the characters' own art resolution
constexpr int TallestCell = 240;    // pixels; larger characters are drawn smaller
constexpr float CellPadding = 0.2f; // units around everything the clips draw
constexpr int LabelWidth = 190, CaptionHeight = 22, Gap = 4;
constexpr int TitleSize = 22, NoteSize = 14, CaptionSize = 13;
constexpr int Nesting = 16; // templates inside templates before the search gives up
const Colour Paper{0.16f, 0.17f, 0.2f, 1}, Ink{0.95f, 0.95f, 0.9f, 1}, Faint{0.65f, 0.7f, 0.72f, 1};
const Colour Origin{0.2f, 0.2f, 0.25f, 0.3f}, Ground{0.25f, 0.2f, 0.15f, 0.6f};

struct Row {
    std::string clip;
    std::string state; // empty when no state plays the clip
    const Clip* data;
};

/// The controller of the first animator in a template: its own components, then the template it extends
/// or nests, then its children.
std::string ControllerPath(World& world, const YAML::Node& node, int depth = 0) {
    if (!node.IsMap() || depth > Nesting) return {};
    for (auto component : node["components"])
        if (component.IsMap() && component["type"].as<std::string>("") == "Animator")
            return component["controller"].as<std::string>("");
    for (const char* key : {"extends", "template"})
        if (node[key] && node[key].IsScalar())
            if (auto found = ControllerPath(world, loader::LoadYaml(world, node[key].Scalar()), depth + 1);
                !found.empty())
                return found;
    for (auto child : node["children"])
        if (auto found = ControllerPath(world, child, depth + 1); !found.empty()) return found;
    return {};
}

/// The clips in the order the controller file lists them, each with a state that plays it.
std::vector<Row> Rows(World& world, const std::string& path, const AnimatorController& controller) {
    const YAML::Node& file = loader::LoadYaml(world, path);
    std::vector<Row> rows;
    for (auto clip : file["clips"]) {
        Row row{clip.first.as<std::string>(), "", &controller.clips.at(clip.first.as<std::string>())};
        for (auto state : file["states"])
            if (state.second.as<std::string>() == row.clip) {
                row.state = state.first.as<std::string>();
                break;
            }
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Seconds into the clip of each frame: a loop's frames stop short of its start coming round again, a
/// clip that holds ends on its last pose.
float FrameTime(const Clip& clip, int frame) {
    int steps = clip.loop ? FramesPerClip : FramesPerClip - 1;
    return clip.length * static_cast<float>(frame) / static_cast<float>(steps);
}

/// Everything the object draws over all frames of all clips, in world units.
std::optional<Rect> DrawnBounds(App& app, Animator& animator, const std::vector<Row>& rows, Vec2 at) {
    constexpr float Wide = 50; // units from the object that a search view reaches
    std::optional<Rect> bounds;
    app.PlaceCamera(at, Wide);
    for (const Row& row : rows) {
        if (row.state.empty()) continue;
        for (int frame = 0; frame < FramesPerClip; ++frame) {
            animator.Play(row.state, FrameTime(*row.data, frame));
            DrawList list;
            app.GetWorld().FindSystem<SceneRenderer>()->Fill(list, 1, false);
            for (auto& batch : list.world)
                for (auto& vertex : batch.vertices) {
                    if (!bounds) bounds = Rect{vertex.position, vertex.position};
                    bounds->min = glm::min(bounds->min, vertex.position);
                    bounds->max = glm::max(bounds->max, vertex.position);
                }
        }
    }
    return bounds;
}

/// Where the object's solid shapes end below: it stands there. The origin when it has none.
float Footing(const Object& object) {
    std::vector<Collider*> colliders;
    object.GetAll(colliders);
    std::optional<float> lowest;
    for (const Collider* collider : colliders)
        if (!collider->isTrigger) lowest = std::min(lowest.value_or(1e9f), collider->Bounds().min.y);
    return lowest.value_or(object.Position().y);
}

void Letter(App& app, Picture& sheet, const std::string& text, int size, Colour colour, int x, int y) {
    sheet.Blend(app.Lettering(text, size, colour), x, y);
}

/// Lays the strips out: every cell frames the same stretch of the world at the same scale.
class Strips {
public:
    Strips(App& application, Animator& animated, Rect drawn, Vec2 origin, float footing)
        : app(application),
          animator(animated), frame{drawn.min - Vec2(CellPadding), drawn.max + Vec2(CellPadding)},
          scale(std::min(PixelsPerUnit, TallestCell / frame.Size().y)),
          cellWidth(static_cast<int>(std::ceil(frame.Size().x * scale))),
          cellHeight(static_cast<int>(std::ceil(frame.Size().y * scale))),
          originColumn(static_cast<int>(std::lround((origin.x - frame.min.x) * scale))),
          footingRow(static_cast<int>(std::lround((frame.max.y - footing) * scale))) {}

    Picture Sheet(const std::vector<Row>& rows) {
        int rowHeight = cellHeight + CaptionHeight + Gap;
        Picture sheet(LabelWidth + FramesPerClip * (cellWidth + Gap) + Gap,
                      static_cast<int>(rows.size()) * rowHeight + Gap, Paper);
        for (size_t r = 0; r < rows.size(); ++r) {
            int top = Gap + static_cast<int>(r) * rowHeight;
            Label(sheet, rows[r], top);
            if (!rows[r].state.empty()) Frames(sheet, rows[r], top);
        }
        return sheet;
    }

private:
    void Label(Picture& sheet, const Row& row, int top) {
        int left = Gap * 2, lines = top + 4 + TitleSize;
        Letter(app, sheet, row.clip, TitleSize, Ink, left, top + 4);
        std::string note = fmt::format("{:g} s, {}", row.data->length, row.data->loop ? "loops" : "holds");
        Letter(app, sheet, note, NoteSize, Faint, left, lines + 6);
        if (row.state.empty())
            Letter(app, sheet, "no state plays it", NoteSize, Faint, left, lines + 26);
        else if (row.state != row.clip)
            Letter(app, sheet, "state " + row.state, NoteSize, Faint, left, lines + 26);
    }

    void Frames(Picture& sheet, const Row& row, int top) {
        for (int f = 0; f < FramesPerClip; ++f) {
            float time = FrameTime(*row.data, f);
            animator.Play(row.state, time);
            app.PlaceCamera(frame.Centre(), frame.Size().y / 2);
            Picture cell = app.DrawPicture(cellWidth, cellHeight);
            // Faint lines through the object's origin and along its footing, to read movement against.
            cell.FillRect(originColumn, 0, 1, cellHeight, Origin);
            cell.FillRect(0, footingRow, cellWidth, 2, Ground);
            int left = LabelWidth + f * (cellWidth + Gap);
            sheet.Paste(cell, left, top);
            Letter(app, sheet, fmt::format("{:.2f} s", time), CaptionSize, Faint, left + 2,
                   top + cellHeight + 3);
        }
    }

    App& app;
    Animator& animator;
    Rect frame;  // the world units every cell shows
    float scale; // pixels per unit
    int cellWidth, cellHeight;
    int originColumn, footingRow;
};

} // namespace

int DrawClipSheet(App& app, const std::string& templatePath, const std::string& file) {
    World& world = app.GetWorld();
    int errorsBefore = log::ErrorCount();
    const Vec2 at{0, 0};
    Object* object = world.Instantiate(templatePath, at);
    if (!object || log::ErrorCount() != errorsBefore) return 1;
    auto* animator = object->GetInChildren<Animator>(true);
    std::string path;
    try {
        path = ControllerPath(world, loader::LoadYaml(world, templatePath));
    } catch (const DataError& error) {
        log::Error("{}", error.what());
        return 1;
    }
    if (!animator || path.empty()) {
        std::fprintf(stderr, "sheet: %s has no animator with a controller\n", templatePath.c_str());
        return 1;
    }
    auto controller = AnimatorController::Load(world, path); // the animator's own, from the cache
    std::vector<Row> rows = Rows(world, path, *controller);
    auto bounds = DrawnBounds(app, *animator, rows, at);
    if (!bounds) {
        std::fprintf(stderr, "sheet: %s draws nothing\n", templatePath.c_str());
        return 1;
    }
    Picture sheet = Strips(app, *animator, *bounds, at, Footing(*object)).Sheet(rows);
    app.ReleaseCamera();
    if (!sheet.SavePng(file)) {
        std::fprintf(stderr, "sheet: could not write %s\n", file.c_str());
        return 1;
    }
    std::printf("sheet: %zu clips of %s, %d frames each, %d x %d pixels in %s\n", rows.size(),
                templatePath.c_str(), FramesPerClip, sheet.width, sheet.height, file.c_str());
    return log::ErrorCount() != errorsBefore;
}

} // namespace ff::tool
