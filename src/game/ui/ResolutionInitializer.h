#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Applies the saved render scale as the game starts. On the first launch it picks one by the device's
/// memory and saves it.
class ResolutionInitializer : public Component {
public:
    static constexpr const char* PREF_KEY = "RenderScale";

    static void Describe(Schema<ResolutionInitializer>& /*schema*/) {}
    /// The scale a device with `megabytes` of memory starts with: 0.5 below 4000, 0.75 below 6000, else 1.
    static float ScaleForMemory(int megabytes);

    void Awake() override;
};

} // namespace ff
