#pragma once
// Keeps every program line's user-unit values when an axis's steps per unit
// or steps per revolution change: distances follow the steps per unit,
// speeds and accelerations the steps per unit over the steps per revolution.
#include <array>
#include <cstdint>
#include <span>

#include "model/axisconfig.h"
#include "model/progline.h"

namespace kav {

// The resolution and units of the axes before the change.
struct AxisScaleBase {
  std::array<int32_t, 8> stepsPerUnit{};
  std::array<int32_t, 8> stepsPerRev{};
};
AxisScaleBase ScaleBaseOf(const AxisConfig& cfg);

// Distance factor and rate factor of an axis; 1 where an old or new value is
// not positive (nothing to scale from).
double DistFactor(const AxisScaleBase& old, const AxisConfig& now, int axis);
double RateFactor(const AxisScaleBase& old, const AxisConfig& now, int axis);

// Rescales lines 0..199 (records beyond are left alone). Only the fields a
// line's type uses change, each clamped to its type's range with the limits
// of the new configuration; values are worked in double and rounded (halves
// to even) before they are stored. Fields of an axis outside 0..7 are left.
void ScaleDist(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog);
void ScaleSpeed(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog);
void ScaleAccel(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog);
// The three passes in order.
void RescaleProgram(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog);

// (old configuration, new configuration, program) -> program.
template <std::size_t N>
std::array<ProgLine, N> Rescaled(const AxisConfig& before, const AxisConfig& after,
                                 std::array<ProgLine, N> prog) {
  RescaleProgram(ScaleBaseOf(before), after, prog);
  return prog;
}

}  // namespace kav
