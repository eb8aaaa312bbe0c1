/*
 * Loads the game's data piece by piece so that faults in it come out as logged errors, and counts
 * the different ones. CheckData sets up a FaultList, which receives the log for as long as it
 * lives; the check functions return nothing and report through the log. Scenes and templates go
 * first, because TypeUse collects from them the component types in use and can name the unused
 * ones only when both are done. All steps work in the one world of the app.
 */
#include "data_check.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level_rules.h"
#include "platform/app.h"
#include "platform/assets.h"
#include "sound_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace ff::tool {

namespace {

/// The YAML files under one folder of the assets, as asset paths, in a stable order.
std::vector<std::string> YamlFiles(const std::filesystem::path& root, const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // A missing folder sets the error and gives an empty list, not an exception.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".yaml")
            files.push_back(std::filesystem::relative(it->path(), root).generic_string());
    // Directory order is unspecified; sorting keeps the reports in the same order from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

/// Passes each error on once: a template that several scenes use is wrong only once.
class FaultList {
public:
    FaultList() {
        // The sink holds a pointer to this object, so the list cannot be copied, and the
        // destructor takes the sink away before the set is gone.
        log::SetSink([this](log::Level level, std::string_view message) {
            if (level == log::Level::Info) return; // the game's chatter says nothing of the data
            // Only errors enter the set, compared by their whole text. Warnings are printed each
            // time they come and do not add to the count.
            if (level == log::Level::Error && !seen.insert(std::string(message)).second) return;
            std::fprintf(stderr, "%s%.*s\n",
                         level == log::Level::Error ? "" : "warning: ", static_cast<int>(message.size()),
                         message.data());
        });
    }
    ~FaultList() { log::SetSink(nullptr); }
    FaultList(const FaultList&) = delete;
    FaultList& operator=(const FaultList&) = delete;
    int Count() const { return static_cast<int>(seen.size()); }

private:
    std::set<std::string> seen;
};

/// The component types that the scenes and templates use, to find the registered ones that nothing uses.
class TypeUse {
public:
    // Takes in every object in the world, not just the newest; names already in the set change
    // nothing, so overlapping calls do no harm.
    void Note(const World& world) {
        for (const auto& object : world.Objects())
            for (const auto& component : object->Components()) used.insert(component->TypeName());
    }

    // Reports through the log, so each unused type counts as a fault like any other.
    void ReportUnused() const {
        for (const auto& [name, info] : TypeRegistry::Global().All())
            if (!used.contains(name) && !RightlyUnused(name))
                log::Error("component type '{}' is used by no scene or template", name);
    }

private:
    /// Types that no scene or template should place.
    static bool RightlyUnused(const std::string& name) {
        // A type listed here is never reported as unused, so add only those that data should not
        // place directly.
        static const std::set<std::string> unused = {
            "Enemy", // the base of every enemy kind, placed only through them
        };
        return unused.contains(name);
    }

    std::set<std::string> used;
};

void CheckScenes(App& app, TypeUse& types) {
    World& world = app.GetWorld();
    // Kept outside the loop so that it gathers the pieces of all levels, not of one.
    PieceNumbers pieces;
    const auto& scenes = world.SceneList();
    for (size_t position = 0; position < scenes.size(); ++position) {
        const auto& scene = scenes[position];
        world.LoadScene(scene.name);
        app.StepFrame(); // start-up and a first frame: faults that only show once things run
        types.Note(world);
        // Scenes without this prefix, such as a menu, are loaded and run but not held to the level
        // rules.
        if (scene.name.rfind("Level ", 0) != 0) continue;
        CheckLevelRules(world, scene.file, static_cast<int>(position)); // position n is level n
        pieces.Note(world, scene.file);
    }
}

void CheckTemplates(App& app, const std::vector<std::string>& templates, TypeUse& types) {
    World& world = app.GetWorld();
    for (auto& path : templates) {
        Object* made = world.Instantiate(path, {0, 0});
        if (!made) continue;
        // Must come before the removal, while the new object is sure to be in the world. The
        // templates are made in whatever scene CheckScenes loaded last.
        types.Note(world);
        world.Remove(*made);
    }
    app.StepFrame(); // the removals
}

void CheckControllers(World& world, const std::vector<std::string>& controllers) {
    for (auto& path : controllers) {
        try {
            // The result is dropped, as loading is the test. A bad file is logged and the loop
            // goes on to the next.
            AnimatorController::Load(world, path);
        } catch (const DataError& error) {
            log::Error("{}", error.what());
        } catch (const YAML::Exception& error) {
            log::Error("{}:{}: {}", path, error.mark.line + 1, error.msg);
        }
    }
}

void CheckTimelines(World& world, const std::vector<std::string>& timelines) {
    for (auto& path : timelines) {
        try {
            TimelineAsset::Load(world, path);
        } catch (const DataError& error) {
            log::Error("{}", error.what());
        }
    }
}

} // namespace

int CheckData(App& app, bool ownCampaign) {
    auto root = FindAssetRoot();
    auto templates = YamlFiles(root, "templates"), controllers = YamlFiles(root, "animations"),
         timelines = YamlFiles(root, "timelines");
    // Has to exist before the first check, or its errors would go uncounted.
    FaultList faults;
    TypeUse types;
    CheckScenes(app, types);
    CheckTemplates(app, templates, types);
    if (ownCampaign) types.ReportUnused();
    CheckControllers(app.GetWorld(), controllers);
    CheckTimelines(app.GetWorld(), timelines);
    // Level files are listed only for the sound check; as scenes they were covered through the
    // scene list.
    std::vector<std::string> data = YamlFiles(root, "levels");
    for (const auto* files : {&templates, &controllers, &timelines})
        data.insert(data.end(), files->begin(), files->end());
    CheckPlayedSounds(app.GetWorld(), data);
    std::printf("check: %zu scenes, %zu templates, %zu animation controllers, %zu timelines: ",
                app.GetWorld().SceneList().size(), templates.size(), controllers.size(), timelines.size());
    if (faults.Count())
        std::printf("%d fault(s)\n", faults.Count());
    else
        std::printf("no faults\n");
    return faults.Count();
}

} // namespace ff::tool
