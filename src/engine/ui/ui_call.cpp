/*
 * Carries an interface event to operations on the target's components, looked up by name at the
 * moment of the call. One binding can reach several components, and it fails only if none has the
 * operation.
 */
#include "engine/ui/ui_call.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>
#include <cstdlib>

namespace ff {

namespace {
OperationArgument ArgumentFor(OperationArgument::Kind kind, const std::string& text,
                              std::optional<float> value) {
    OperationArgument argument;
    argument.kind = kind;
    // Text from the data wins over the event's value, and text that is no number reads as 0. The
    // string form stays the data's text, so the event's value reaches only the numeric forms.
    float number = text.empty() ? value.value_or(0) : std::strtof(text.c_str(), nullptr);
    argument.floatValue = number;
    argument.intValue = static_cast<int>(std::lround(number));
    argument.stringValue = text;
    return argument;
}
} // namespace

bool UiCall::Call(World& world, std::optional<float> value) const {
    Object* object = target.Get();
    if (!object) {
        log::Error("an interface event calls '{}' on an object that is gone", operation);
        return false;
    }
    auto dot = operation.find('.');
    // Without a dot the type name stays empty, which lets every component type through below.
    std::string typeName = dot == std::string::npos ? "" : operation.substr(0, dot);
    std::string name = dot == std::string::npos ? operation : operation.substr(dot + 1);
    bool answered = false;
    for (auto& component : object->Components()) {
        const TypeInfo* type = component->Type();
        if (!type || (!typeName.empty() && type->name != typeName)) continue;
        const OperationInfo* info = type->FindOperation(name);
        if (!info) continue;
        // Built anew for each component, as operations sharing a name may differ in argument kind.
        OperationArgument passed = ArgumentFor(info->argument, argument, value);
        world.CallOperation(*component, name, &passed);
        answered = true;
    }
    if (!answered) log::Error("'{}' has no operation '{}' for an interface event", object->Path(), operation);
    return answered;
}

void CallAll(World& world, const std::vector<UiCall>& calls, std::optional<float> value) {
    // The result is ignored, so one failed call does not stop those after it.
    for (auto& call : calls) call.Call(world, value);
}

} // namespace ff
