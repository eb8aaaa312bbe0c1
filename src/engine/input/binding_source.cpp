/*
 * Turns control paths into one Vec2 for an action, either straight from a single path or by
 * combining several paths, each tagged with the part it plays. A composite starts without parts
 * and is filled through AddPart; Read then branches on the kind. No input values are kept here:
 * each Read asks the InputSystem again, so the result follows what it holds at that moment.
 */
#include "engine/input/binding_source.h"

#include "engine/input/input_system.h"

#include <algorithm>

namespace ff {

std::optional<BindingSource::Kind> BindingSource::CompositeKind(std::string_view path) {
    if (path == "2DVector") return Kind::TwoDVector;
    if (path == "OneModifier") return Kind::OneModifier;
    return std::nullopt;
}

bool BindingSource::HasPart(Kind kind, std::string_view part) { return ParseSlot(kind, part).has_value(); }

// Names are matched exactly and per kind: "up" gives nullopt for OneModifier, and a plain Control
// has no part names at all.
std::optional<BindingSource::Part> BindingSource::ParseSlot(Kind kind, std::string_view part) {
    if (kind == Kind::TwoDVector) {
        if (part == "up") return Up;
        if (part == "down") return Down;
        if (part == "left") return Left;
        if (part == "right") return Right;
    }
    if (kind == Kind::OneModifier) {
        if (part == "modifier") return Modifier;
        if (part == "binding") return Binding;
    }
    return std::nullopt;
}

BindingSource BindingSource::Control(std::string path) {
    BindingSource source;
    source.paths.push_back({Binding, std::move(path)});
    return source;
}

BindingSource BindingSource::Composite(Kind kind) {
    BindingSource source;
    source.sourceKind = kind;
    return source;
}

void BindingSource::AddPart(std::string_view part, std::string path) {
    if (auto slot = ParseSlot(sourceKind, part)) paths.push_back({*slot, std::move(path)});
}

std::vector<std::string> BindingSource::MissingParts() const {
    // A 2D vector works with any of its directions; a modifier composite needs both halves.
    if (sourceKind != Kind::OneModifier) return {};
    std::vector<std::string> missing;
    auto has = [&](Part part) {
        return std::any_of(paths.begin(), paths.end(),
                           [&](const PartPath& entry) { return entry.part == part; });
    };
    if (!has(Modifier)) missing.emplace_back("modifier");
    if (!has(Binding)) missing.emplace_back("binding");
    return missing;
}

bool BindingSource::Uses(std::string_view control) const {
    return std::any_of(paths.begin(), paths.end(), [&](const PartPath& entry) {
        std::string_view path = entry.path;
        // The '/' test keeps a prefix from matching half a name: "<Gamepad>/leftStick" is used by
        // "<Gamepad>/leftStick/down" but not by "<Gamepad>/leftStickPress". The size check comes
        // first to keep the index in range.
        return path == control ||
               (path.size() > control.size() && path.starts_with(control) && path[control.size()] == '/');
    });
}

Vec2 BindingSource::Read(const InputSystem& input) const {
    switch (sourceKind) {
    case Kind::Control:
        return paths.empty() ? Vec2(0, 0) : input.Read(paths.front().path);
    case Kind::TwoDVector:
        return ReadTwoDVector(input);
    case Kind::OneModifier:
        return ReadOneModifier(input);
    }
    return {0, 0};
}

float BindingSource::Strength(const InputSystem& input, Part part) const {
    return Length(Strongest(input, part));
}

Vec2 BindingSource::Strongest(const InputSystem& input, Part part) const {
    Vec2 strongest = {0, 0};
    for (const PartPath& entry : paths) {
        if (entry.part != part) continue;
        Vec2 value = input.Read(entry.path);
        // The strict comparison lets the path added first win a tie; a part without paths stays
        // zero.
        if (Length(value) > Length(strongest)) strongest = value;
    }
    return strongest;
}

Vec2 BindingSource::ReadTwoDVector(const InputSystem& input) const {
    Vec2 value = {Strength(input, Right) - Strength(input, Left),
                  Strength(input, Up) - Strength(input, Down)};
    float length = Length(value);
    // Right and up both at 1 give (1, 1), length about 1.41, and so about (0.71, 0.71), while
    // (0.5, 0) keeps its half strength. The test also keeps a zero length out of the division.
    return length > 1 ? value / length : value;
}

Vec2 BindingSource::ReadOneModifier(const InputSystem& input) const {
    if (Strength(input, Modifier) < InputSystem::PressPoint) return {0, 0};
    return Strongest(input, Binding);
}

} // namespace ff
