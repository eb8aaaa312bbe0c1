#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <optional>
#include <string>
#include <vector>

namespace ff {

class Object;
class World;

/// An operation that data binds to an interface event: `{target: path, operation: Name, argument: 3}`.
/// `operation` may name its component type too ("AudioManager.PlaySFX"); otherwise every component of the
/// target that has an operation of that name is called. The argument is read as the operation needs it.
struct UiCall {
    static void Describe(RecordSchema<UiCall>& schema) {
        schema.Field("target", &UiCall::target)
            .Field("operation", &UiCall::operation)
            .Field("argument", &UiCall::argument);
    }
    Ref<Object> target;
    std::string operation;
    std::string argument;

    /// Calls it; `value` is what an event passes (a slider's value) when the data gives no argument. False
    /// (and logged) when nothing answered.
    bool Call(World& world, std::optional<float> value = std::nullopt) const;
};

/// Calls each in turn.
void CallAll(World& world, const std::vector<UiCall>& calls, std::optional<float> value = std::nullopt);

} // namespace ff
