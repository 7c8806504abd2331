/*
 * Rescales a program's step-based values after an axis's steps per unit or steps per revolution
 * change, so that each line keeps its values in user units. UseOf picks from each line's
 * instruction type the fields it uses. ScanDist multiplies distances by new over old steps per
 * unit, while ScaleSpeed and ScaleAccel multiply rates by RateFactor; each result is rounded or
 * clamped against the new configuration. ScaleBaseOf must capture the old configuration before it
 * changes, since every factor compares that base with the new one.
 */
#include "drives/rescale.h"

#include <cmath>

#include "model/numconv.h"
#include "model/units.h"

namespace kav {

namespace {

// Axes 0..7 only; lines or jog axes naming any other axis are left unscaled.
bool ValidAxis(int axis) { return axis >= 0 && axis <= 7; }

// Which distance, speed and acceleration fields each instruction type uses.
struct FieldUse {
  // feedDistFrom0 scales FeedDist with 0 as its floor instead of kMinDist.
  bool feedDist = false, feedDistFrom0 = false, feedDist2 = false, safetyDist = false;
  bool feedSpeed = false, returnSpeed = false, feedSpeed2 = false;
  bool accel = false, decel = false;
  bool jog = false;      // JogSpeed, JogAccel on Axis (Wait Input)
  bool jogPair = false;  // JogSpeedLR/UD, JogAccelLR/UD (panel prompt that waits for enter)
  bool distPrompt = false, speedPrompt = false;
};

FieldUse UseOf(const ProgLine& p) {
  FieldUse u;
  switch (p.InstType) {
    case kFollowKnob:
      // A follow-knob line (from an upload or a file) moves by its distance.
      u.feedDist = true;
      break;
    case kFeedLength:
    case kFeedSensor:
      u.feedDist = u.feedSpeed = u.accel = u.decel = true;
      break;
    case kFeedReturn:
    case kFeedSensorReturn:
      u.feedDist = u.feedSpeed = u.returnSpeed = u.accel = u.decel = true;
      break;
    case kFeedSensorSafety:
      u.feedDist = u.safetyDist = u.feedSpeed = u.accel = u.decel = true;
      break;
    case kFeedSetOutput:
      u.feedDist = u.feedDist2 = u.feedSpeed = u.accel = u.decel = true;
      break;
    case kFeedLengthSpeedChange:
      u.feedDist = u.feedDist2 = u.feedSpeed = u.feedSpeed2 = u.accel = u.decel = true;
      break;
    case kFeedPosition:
      // A position: 0 is a position like any other.
      u.feedDistFrom0 = u.feedSpeed = u.accel = u.decel = true;
      break;
    case kSetPosition:
      u.feedDistFrom0 = true;
      break;
    case kSeekHome:
      u.feedSpeed = u.accel = u.decel = true;
      break;
    case kStartStop:
      u.feedSpeed = u.accel = true;
      break;
    case kWaitInput:
      u.jog = true;
      break;
    case kMMIPrompt:
      // For panel prompts the sub type selects one group: 0 the distance limits, 1 the speed
      // limits, 4 the jog pair; any other sub type changes nothing.
      u.distPrompt = p.SubType == 0;
      u.speedPrompt = p.SubType == 1;
      u.jogPair = p.SubType == 4;
      break;
    default:
      break;
  }
  return u;
}

// Rounds halves to even, then clamps to lowest..kMaxDist. Example: 1000 steps times 2.5 gives
// 2500, and 3 steps times 1/6 gives 0.5, which rounds to 0 and is then raised to lowest; with
// lowest 0, as for positions, a negative result becomes 0.
void ScaleSteps(int32_t& field, double factor, double lowest) {
  double v = static_cast<double>(RoundHalfEven(field * factor));
  if (!(v >= lowest)) v = lowest;
  else if (v > kMaxDist) v = kMaxDist;
  field = static_cast<int32_t>(v);
}

void ScaleRate(float& field, const AxisScaleBase& old, const AxisConfig& now, int axis) {
  if (!ValidAxis(axis)) return;
  // The product is cut to float precision but not rounded to a whole number before LimitSpeed
  // applies the new axis's limits.
  double v = static_cast<float>(field * RateFactor(old, now, axis));
  LimitSpeed(v, now, axis);
  field = static_cast<float>(v);
}

void ScaleAccelField(int32_t& field, const AxisScaleBase& old, const AxisConfig& now, int axis) {
  if (!ValidAxis(axis)) return;
  double v = field * RateFactor(old, now, axis);
  // Only a finite product is rounded; an infinite or NaN one reaches LimitAccel as it is.
  if (std::isfinite(v)) v = static_cast<double>(RoundHalfEven(v));
  LimitAccel(v, now, axis);
  field = static_cast<int32_t>(v);
}

// An entry limit as whole part and fraction x 10000.
double LimitValue(int32_t whole, int32_t frac) { return whole + frac / 10000.0; }
// Splits a value into its floor and the rest times 10000, rounded halves to even, so -1.25 stores
// whole -2 and fraction 7500.
void SetLimit(int32_t& whole, int32_t& frac, double value) {
  const double w = std::floor(value);
  whole = static_cast<int32_t>(w);
  frac = static_cast<int32_t>(RoundHalfEven((value - w) * 10000.0));
}
// Only a value outside lo..hi is rewritten, to the bound it crossed; a value inside keeps its
// exact parts.
void CapLimit(int32_t& whole, int32_t& frac, double lo, double hi) {
  const double v = LimitValue(whole, frac);
  if (v > hi) SetLimit(whole, frac, hi);
  else if (v < lo) SetLimit(whole, frac, lo);
}

}  // namespace

// Copies steps per unit and steps per revolution of all eight axes.
AxisScaleBase ScaleBaseOf(const AxisConfig& cfg) {
  AxisScaleBase b;
  for (int a = 0; a < 8; ++a) {
    b.stepsPerUnit[a] = cfg.StepsPerUnit[a];
    b.stepsPerRev[a] = StepsPerRev(cfg, a);
  }
  return b;
}

// Example: 200 old and 400 new steps per unit give 2, so every distance in steps doubles.
double DistFactor(const AxisScaleBase& old, const AxisConfig& now, int axis) {
  if (!ValidAxis(axis)) return 1.0;
  const double o = old.stepsPerUnit[axis], n = now.StepsPerUnit[axis];
  if (o <= 0 || n <= 0) return 1.0;
  return n / o;
}

// New over old steps per unit, times old over new steps per revolution. Example: steps per unit
// from 200 to 400 and steps per revolution from 1000 to 2000 give 2 × 0.5 = 1, so rates are
// unchanged.
double RateFactor(const AxisScaleBase& old, const AxisConfig& now, int axis) {
  if (!ValidAxis(axis)) return 1.0;
  const double ou = old.stepsPerUnit[axis], nu = now.StepsPerUnit[axis];
  const double orv = old.stepsPerRev[axis], nrv = StepsPerRev(now, axis);
  if (ou <= 0 || nu <= 0 || orv <= 0 || nrv <= 0) return 1.0;
  return nu / ou * orv / nrv;
}

void ScaleDist(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog) {
  // Only the first kLineCount lines are worked, however long the span is.
  const std::size_t n = std::min<std::size_t>(prog.size(), kLineCount);
  for (std::size_t r = 0; r < n; ++r) {
    ProgLine& p = prog[r];
    const int a = p.Axis;
    if (!ValidAxis(a)) continue;
    const FieldUse u = UseOf(p);
    const double fd = DistFactor(old, now, a);
    if (u.feedDist) ScaleSteps(p.FeedDist, fd, kMinDist);
    // Positions use 0 as the floor instead of kMinDist, so a position of 0 stays 0.
    if (u.feedDistFrom0) ScaleSteps(p.FeedDist, fd, 0);
    if (u.safetyDist) ScaleSteps(p.SafetyLimitDist, fd, kMinDist);
    if (u.feedDist2) ScaleSteps(p.FeedDist2, fd, kMinDist);
    const double spu = now.StepsPerUnit[a];
    // Distance prompt limits are not multiplied by the factor; they are only capped from above at
    // kMaxDist steps in the new units, truncated to four places. The -HUGE_VAL low bound means
    // there is no lower cap.
    if (u.distPrompt && spu > 0) {
      const double cap = Trunc4(kMaxDist / spu);
      CapLimit(p.LoLimit, p.LoLimitFrac, -HUGE_VAL, cap);
      CapLimit(p.HiLimit, p.HiLimitFrac, -HUGE_VAL, cap);
    }
    const double spr = StepsPerRev(now, a);
    if (u.speedPrompt && spu > 0 && spr > 0) {
      // The speed range is divided by spu/spr and truncated to four places. Example: with 400
      // steps per unit and 2000 per revolution the ratio is 0.2, so a MaxSpeed of 50 permits
      // limits up to 250.
      const double ratio = spu / spr;
      const double lo = Trunc4(MinSpeed(now, a) / ratio), hi = Trunc4(MaxSpeed(now, a) / ratio);
      CapLimit(p.LoLimit, p.LoLimitFrac, lo, hi);
      CapLimit(p.HiLimit, p.HiLimitFrac, lo, hi);
    }
  }
}

void ScaleSpeed(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog) {
  const std::size_t n = std::min<std::size_t>(prog.size(), kLineCount);
  for (std::size_t r = 0; r < n; ++r) {
    ProgLine& p = prog[r];
    const FieldUse u = UseOf(p);
    // Each rate uses the line's own axis, and ScaleRate skips an axis outside 0..7.
    if (u.feedSpeed) ScaleRate(p.FeedSpeed, old, now, p.Axis);
    if (u.returnSpeed) ScaleRate(p.ReturnSpeed, old, now, p.Axis);
    if (u.feedSpeed2) ScaleRate(p.FeedSpeed2, old, now, p.Axis);
    if (u.jog) ScaleRate(p.JogSpeed, old, now, p.Axis);
    if (u.jogPair) {
      // Each jog speed scales by its own jog axis, not by p.Axis.
      ScaleRate(p.JogSpeedLR, old, now, p.JogAxisLR);
      ScaleRate(p.JogSpeedUD, old, now, p.JogAxisUD);
    }
  }
}

void ScaleAccel(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog) {
  const std::size_t n = std::min<std::size_t>(prog.size(), kLineCount);
  for (std::size_t r = 0; r < n; ++r) {
    ProgLine& p = prog[r];
    const FieldUse u = UseOf(p);
    if (u.accel) ScaleAccelField(p.AccelRate, old, now, p.Axis);
    if (u.decel) ScaleAccelField(p.DecelRate, old, now, p.Axis);
    if (u.jog) ScaleAccelField(p.JogAccel, old, now, p.Axis);
    if (u.jogPair) {
      ScaleAccelField(p.JogAccelLR, old, now, p.JogAxisLR);
      ScaleAccelField(p.JogAccelUD, old, now, p.JogAxisUD);
    }
  }
}

// The passes write separate fields and none reads a field another writes, so their order does not
// change the result.
void RescaleProgram(const AxisScaleBase& old, const AxisConfig& now, std::span<ProgLine> prog) {
  ScaleDist(old, now, prog);
  ScaleSpeed(old, now, prog);
  ScaleAccel(old, now, prog);
}

}  // namespace kav
