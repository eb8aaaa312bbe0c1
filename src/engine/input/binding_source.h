#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class InputSystem;

/// One way an action is driven: a single control path, or a composite that combines several.
///
/// A "2DVector" composite reads its parts "up", "down", "left" and "right" as (right - left, up - down),
/// shortened to length 1 at most, so two keys held together give a diagonal of length 1.
/// A "OneModifier" composite reads its part "binding" while its part "modifier" is pressed, and zero
/// otherwise. A part may appear more than once; the strongest of its controls counts.
class BindingSource {
public:
    enum class Kind { Control, TwoDVector, OneModifier };

    /// The composite kind named by a composite binding's path, if it is one we know.
    static std::optional<Kind> CompositeKind(std::string_view path);
    static bool HasPart(Kind kind, std::string_view part);

    static BindingSource Control(std::string path);
    static BindingSource Composite(Kind kind);
    /// `part` must be one that HasPart accepts for this kind.
    void AddPart(std::string_view part, std::string path);
    /// The parts a composite needs before it can produce a value; empty when complete.
    std::vector<std::string> MissingParts() const;

    Kind kind() const { return sourceKind; }
    /// Whether a change of `control` can change this source's value. Derived controls such as
    /// `<Gamepad>/leftStick/down` depend on their stick.
    bool Uses(std::string_view control) const;
    Vec2 Read(const InputSystem& input) const;

private:
    enum Part { Up, Down, Left, Right, Modifier, Binding };
    struct PartPath {
        Part part;
        std::string path;
    };
    static std::optional<Part> ParseSlot(Kind kind, std::string_view part);
    float Strength(const InputSystem& input, Part part) const;
    Vec2 Strongest(const InputSystem& input, Part part) const;
    Vec2 ReadTwoDVector(const InputSystem& input) const;
    Vec2 ReadOneModifier(const InputSystem& input) const;

    Kind sourceKind = Kind::Control;
    std::vector<PartPath> paths; // a plain control has one entry, with the part left unused
};

} // namespace ff
