/*
 * Implements the move dialogs' shared rules as pure functions over MotionFields and an AxisConfig,
 * with no widgets involved. Each slider handler clamps its value to the axis's current limits and
 * rewrites the matching text. Each Fix or CleanUp step re-parses a typed text through the model's
 * normalisers and writes back both the text and the slider. OnDrive sets the new axis, reloads the
 * limits and then runs SetUnits. Load reads a ProgLine into fields; Store writes back only the
 * members the window has.
 */
#include "dialogs/motion/moverules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dialogs/common/axislist.h"
#include "dialogs/common/movevalues.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/slidertext.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav::motion {

int AxisIndex(int stored, const AppState& st) { return AxisListIndex(stored, AxisCount(st)); }

// std::max(lo, hi) keeps the range valid, since std::clamp with hi below lo is undefined. For
// example, ClampInt(50, 10, 5) clamps to 10..10 and gives 10.
int ClampInt(int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, std::max(lo, hi))); }

// Any non-finite input, a deceleration of zero or less, or a resolution of zero or less falls back
// to a single step.
int32_t StopSteps(double speed, double decel, int32_t spr) {
  if (!std::isfinite(speed) || !std::isfinite(decel) || decel <= 0 || spr <= 0) return 1;
  // The stopping distance v²/(2a) in revolutions, times steps per revolution. For example, 2 rev/s
  // at 4 rev/s² with 200 steps/rev gives 4/2/4·200 = 100 steps.
  const double steps = speed * speed / 2.0 / decel * spr;
  const int64_t r = RoundHalfEven(steps);
  if (r < 1) return 1;
  // A result below 1 is raised to 1; one beyond the int32 range is capped at its maximum.
  return static_cast<int32_t>(std::min<int64_t>(r, std::numeric_limits<int32_t>::max()));
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// ---- MoveFamily -----------------------------------------------------------

void MoveFamily::SetUnitLabels(MotionFields& f, const AxisConfig& cfg) const {
  // Only axes 0..7 index UnitName. Any other axis gets an empty unit, so the captions read just
  // "/sec" and "/sec/sec".
  const QString unit = f.axis >= 0 && f.axis <= 7 ? cfg.UnitName[f.axis] : QString();
  f.distUnit = unit;
  f.speedUnit = f.retUnit = unit + QStringLiteral("/sec");
  f.accelUnit = f.decelUnit = unit + QStringLiteral("/sec/sec");
}

void MoveFamily::SetBarLimits(MotionFields& f, const AxisConfig& cfg) const {
  // The limits are replaced first. Then all four speed and acceleration bars are re-clamped,
  // because values valid for the old axis may fall outside the new limits.
  f.limits = kav::SetBarLimits(form_, cfg, f.axis);
  f.speedBar = SpeedBarValue(f, f.speedBar);
  f.retSpeedBar = SpeedBarValue(f, f.retSpeedBar);
  f.accelBar = AccelBarValue(f, f.accelBar);
  f.decelBar = AccelBarValue(f, f.decelBar);
}

int MoveFamily::SpeedBarValue(const MotionFields& f, int v) const {
  return ClampInt(v, f.limits.speedMin, f.limits.speedMax);
}

// The upper bound here is the fixed kMaxAccel, not a per-axis limit as for the speed bars.
int MoveFamily::AccelBarValue(const MotionFields& f, int v) const { return ClampInt(v, f.limits.accelMin, kMaxAccel); }

void MoveFamily::CleanUpDist(MotionFields& f, const AxisConfig& cfg, int32_t minSteps) const {
  // Distance is normalised as a positive range of at least minSteps; the steps and the cleaned
  // text are both kept.
  const DistFix d = kav::CleanUpDist(f.distText, cfg, f.axis, DistRange::Positive, minSteps);
  f.dist = d.steps;
  f.distText = d.text;
}

void MoveFamily::CleanUpRetDelay(MotionFields& f) const {
  const DelayFix d = CleanUpDelay(f.retDelayText);
  f.retDelayText = d.text;
  f.retDelayBar = d.bar;
}

void MoveFamily::FixSpeed(MotionFields& f, const AxisConfig& cfg) const {
  const SpeedFix fix = kav::FixSpeed(f.speedText, cfg, f.axis);
  f.speedText = fix.text;
  f.speedBar = SpeedBarValue(f, fix.bar);
}

double MoveFamily::FixRetSpeed(MotionFields& f, const AxisConfig& cfg) const {
  // Returns the parsed rev/s, which can be finer than the slider's 1/40 rev/s resolution that
  // RetSpeed() reads back.
  const SpeedFix fix = kav::FixRetSpeed(f.retSpeedText, cfg, f.axis);
  f.retSpeedText = fix.text;
  f.retSpeedBar = SpeedBarValue(f, fix.bar);
  return fix.revs;
}

void MoveFamily::FixAccelDecel(MotionFields& f, const AxisConfig& cfg) const {
  // Acceleration and deceleration are normalised together. Each text is then rebuilt from its
  // fixed value, not taken from the normaliser's text.
  const AccelDecelFix fix = kav::FixAccelDecel(f.accelText, f.decelText, cfg, f.axis);
  f.accelBar = AccelBarValue(f, fix.accel.bar);
  f.decelBar = AccelBarValue(f, fix.decel.bar);
  f.accelText = AccelText(fix.accel.value, cfg, f.axis);
  f.decelText = AccelText(fix.decel.value, cfg, f.axis);
}

void MoveFamily::FixAccel(MotionFields& f, const AxisConfig& cfg) const {
  const AccelFix fix = kav::FixAccel(f.accelText, cfg, f.axis);
  f.accelBar = AccelBarValue(f, fix.bar);
  f.accelText = AccelText(fix.value, cfg, f.axis);
}

void MoveFamily::OnSpeedBar(MotionFields& f, const AxisConfig& cfg, int v) const {
  // The text follows the clamped slider: Speed() is derived from speedBar, so the shown speed is
  // always a slider position.
  f.speedBar = SpeedBarValue(f, v);
  f.speedText = FormatSpeed(f.Speed(), cfg, f.axis);
}

void MoveFamily::OnRetSpeedBar(MotionFields& f, const AxisConfig& cfg, int v) const {
  f.retSpeedBar = SpeedBarValue(f, v);
  f.retSpeedText = FormatSpeed(f.RetSpeed(), cfg, f.axis);
}

void MoveFamily::OnAccelBar(MotionFields& f, const AxisConfig& cfg, int v) const {
  f.accelBar = AccelBarValue(f, v);
  f.accelText = AccelText(f.accelBar, cfg, f.axis);
}

void MoveFamily::OnDecelBar(MotionFields& f, const AxisConfig& cfg, int v) const {
  f.decelBar = AccelBarValue(f, v);
  f.decelText = AccelText(f.decelBar, cfg, f.axis);
}

void MoveFamily::OnRetDelayBar(MotionFields& f, int v) const {
  // The delay slider is kept within 1..30000, and its text is rebuilt from the slider.
  f.retDelayBar = ClampInt(v, 1, 30000);
  f.retDelayText = DelayBarText(f.retDelayBar);
}

// Labels come first, then the values are re-read as values of the axis. A window without a decel
// member uses FixAccel, which leaves the deceleration fields untouched.
void MoveFamily::SetUnits(MotionFields& f, const AxisConfig& cfg) const {
  SetUnitLabels(f, cfg);
  if (members_.dist) CleanUpDist(f, cfg);
  FixSpeed(f, cfg);
  if (members_.ret) FixRetSpeed(f, cfg);
  if (members_.decel) FixAccelDecel(f, cfg);
  else FixAccel(f, cfg);
}

void MoveFamily::OnDrive(MotionFields& f, const AxisConfig& cfg, int axis) const {
  // The axis is set before SetBarLimits so that the limits of the new axis are used. SetUnits then
  // re-normalises the texts against those limits.
  f.axis = axis;
  SetBarLimits(f, cfg);
  SetUnits(f, cfg);
}

// Speed is fixed before distance; the return members are handled only when the window has them.
void MoveFamily::OnEnter(MotionFields& f, const AxisConfig& cfg) const {
  FixSpeed(f, cfg);
  if (members_.ret) FixRetSpeed(f, cfg);
  if (members_.dist) CleanUpDist(f, cfg);
  if (members_.ret) CleanUpRetDelay(f);
}

// The unit labels are set before the slider limits, and the limits before any slider value is
// clamped.
MotionFields MoveFamily::Load(ProgLine& line, const AppState& st) const {
  const AxisConfig& cfg = st.Axes;
  MotionFields f;
  LoadMoveFields(f, line, st, form_, LoadedSpeedText::BarValue, RateText::ReadsBack);
  SetUnitLabels(f, cfg);
  SetBarLimits(f, cfg);
  // The return speed's slider holds what OK stores; a value it cannot hold is
  // shown as the slider's value, as its own change handler would show it.
  OnRetSpeedBar(f, cfg,
                ClampInt(RoundHalfEven(Finite(line.ReturnSpeed) * 40.0), f.limits.speedMin, f.limits.speedMax));
  // Only windows with the return member raise a Duration below 1, and they do it in the line
  // itself. The delay slider is clamped to 1..30000 either way. For example, Duration 0 becomes 1
  // and the slider shows 1.
  if (members_.ret && line.Duration < 1) line.Duration = 1;
  OnRetDelayBar(f, ClampInt(line.Duration, 1, 30000));
  return f;
}

void MoveFamily::Store(const MotionFields& in, ProgLine& line) const {
  // The return values are written only when the window has them. ReturnSpeed comes from the
  // slider, so retSpeedBar 100 stores 2.5 rev/s.
  StoreMoveFields(in, line, members_);
  if (members_.ret) {
    line.ReturnSpeed = in.RetSpeed();
    line.Duration = in.retDelayBar;
  }
}

}  // namespace kav::motion
