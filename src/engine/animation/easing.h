/*
 * Names the easing curves and ties each to a text. Evaluate turns a curve and a progress into an
 * eased amount, and EaseByName searches the EnumNames table at the end, so a curve without a row
 * there could be evaluated but not found by name.
 */
#pragma once

#include "engine/scene/schema.h"

#include <optional>
#include <string_view>

namespace ff {

/// The standard easing curves: each maps progress 0..1 to an eased amount that starts at 0 and ends at 1
/// (the back and elastic curves overshoot on the way).
enum class Ease {
    Linear,
    // In curves have their effect at the start, Out curves at the end, and InOut curves at both,
    // with the halves meeting at 0.5.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// What a tween eases by when nobody names a curve.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress outside 0..1 is clamped first, so a time that has run past the end gives 1.
float Evaluate(Ease ease, float t);
std::optional<Ease> EaseByName(std::string_view name);

// A new curve needs an enumerator, a row here and a case in Evaluate, which otherwise returns the
// progress unchanged.
template <> struct EnumNames<Ease> {
    static constexpr std::pair<const char*, Ease> names[] = {
        {"Linear", Ease::Linear},          {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},        {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},          {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},    {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},      {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},        {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},  {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},      {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},          {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},    {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},        {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},          {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},    {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},  {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},      {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}};
};

} // namespace ff
