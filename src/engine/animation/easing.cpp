/*
 * Computes the easing curves as pure functions of progress. Evaluate clamps the progress, answers
 * the two ends itself and picks a formula for what lies between; the power and bounce families
 * share the helpers above it. EaseByName turns a text into a curve for Evaluate.
 */
#include "engine/animation/easing.h"

#include "engine/base/math.h"

#include <cmath>

namespace ff {

namespace {

constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2 * Pi / 3;
constexpr float ElasticInOutPeriod = 2 * Pi / 4.5f;

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas that meet at 1, because n equals d * d: the first ends at n / (d * d) = 1. The
// second is centred on 1.5/d and reaches 0.5/d to each side, so it runs from 0.25 + 0.75 = 1 down
// to 0.75 and back; the last two do the same with smaller dips.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The formulas alone would miss: InExpo at 0 gives 2^-10, about 0.001, and a finished tween
    // would stop just short with OutExpo.
    if (t == 0 || t == 1) return t; // every curve meets its ends exactly
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
        // Dips below 0 before it rises, to about -0.1 near t = 0.42. OutBack is the same curve
        // turned round, passing 1 by as much.
        return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BackInOutOvershoot;
        return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                        : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * ElasticPeriod);
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * ElasticPeriod) + 1;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod)) / 2
                   : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod) / 2 + 1;
    case Ease::InBounce:
        // The Out curve run backwards and upside down, so the bounces come at the start.
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// The match is exact, case included; an unknown name gives nullopt and leaves the choice of a
// fallback to the caller.
std::optional<Ease> EaseByName(std::string_view name) {
    for (auto& [text, value] : EnumNames<Ease>::names)
        if (name == text) return value;
    return std::nullopt;
}

} // namespace ff
