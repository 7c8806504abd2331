/*
 * Implements the rules behind both sensor-feed windows, branching on withReturn_ where they differ
 * and handing the plain move values to a MoveFamily built under the matching family name. Load
 * turns a program line into Fields, the On handlers keep the distance, the minimum stop distance
 * and the unit labels in step as the user edits, and CleanUp and Check run before Store writes the
 * fields back. MinDecelDist runs again after every change of speed or deceleration, so the shown
 * distance past the sensor is never below what the move needs to stop.
 */
#include "dialogs/motion/sensorfeedrules.h"

#include <algorithm>

#include "dialogs/common/linenumber.h"
#include "dialogs/common/movevalues.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav::motion {

namespace {
// The two windows' member sets differ only in whether the return part is present.
MotionMembers SensorMembers(bool withReturn) {
  MotionMembers m;
  m.ret = withReturn;
  return m;
}
// Axes outside 0..7 count as having no user units and no unit name, so the config arrays are only
// indexed in range.
bool UnitsOn(const AxisConfig& cfg, int axis) { return axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]); }
QString UnitOf(const AxisConfig& cfg, int axis) { return axis >= 0 && axis <= 7 ? cfg.UnitName[axis] : QString(); }
}  // namespace

SensorFeedRules::SensorFeedRules(bool withReturn)
    : withReturn_(withReturn),
      family_(withReturn ? QStringLiteral("FeedSenseRet") : QStringLiteral("FeedSense"), SensorMembers(withReturn)) {}

// The minimum is the stop distance in steps for the current speed and deceleration slider, using
// the axis's steps per revolution; a shorter distance is raised to it and its text is rewritten in
// user units.
void SensorFeedRules::MinDecelDist(Fields& f, const AxisConfig& cfg) const {
  const int axis = f.move.axis;
  const int32_t min = StopSteps(f.move.Speed(), f.move.decelBar, StepsPerRev(cfg, axis));
  f.minSteps = min;
  if (f.move.dist < min) {
    f.move.dist = min;
    f.move.distText = PlainDecimal(StepsToUserUnits(min, cfg, axis));
  }
  // Without user units the label shows whole steps; with units the return window uses a fixed
  // three-decimal pattern, while Feed to Sensor uses FormatDist.
  if (!UnitsOn(cfg, axis)) f.decelDist = IntText(min);
  else if (withReturn_) f.decelDist = FormatPattern(StepsToUserUnits(min, cfg, axis), QStringLiteral("##0.000"));
  else f.decelDist = FormatDist(min, cfg, axis);
}

// Computes the same minimum as MinDecelDist rather than reading minSteps, so the clean-up never
// relies on a minimum left over from an earlier speed.
void SensorFeedRules::CleanUpDist(Fields& f, const AxisConfig& cfg) const {
  const int32_t min = StopSteps(f.move.Speed(), f.move.decelBar, StepsPerRev(cfg, f.move.axis));
  family_.CleanUpDist(f.move, cfg, min);
}

// Parses the safety distance to steps and writes it back, so the text and SafetyDistSteps agree.
void SensorFeedRules::CleanUpSFdist(Fields& f, const AxisConfig& cfg) const {
  const DistFix d = kav::CleanUpDist(f.safetyDist, cfg, f.move.axis);
  f.SafetyDistSteps = d.steps;
  f.safetyDist = d.text;
}

void SensorFeedRules::CleanUpLineNum(Fields& f) {
  const double v = std::clamp(LeadingNumber(f.safetyLine), 1.0, 200.0);
  f.safetyLine = PlainDecimal(v);
}

void SensorFeedRules::SetUnitLabels(Fields& f, const AxisConfig& cfg) const {
  const int axis = f.move.axis;
  const QString unit = UnitOf(cfg, axis);
  MotionFields& m = f.move;
  // The return window without user units gets fixed step and rev captions instead of the family's
  // labels.
  if (withReturn_ && !UnitsOn(cfg, axis)) {
    m.distUnit = QStringLiteral("Steps beyond sensor");
    m.speedUnit = m.retUnit = QStringLiteral("Rev/sec");
    m.accelUnit = m.decelUnit = QStringLiteral("Rev/sec/sec");
  } else {
    family_.SetUnitLabels(m, cfg);
    m.distUnit = unit + QStringLiteral(" beyond sensor");
  }
  f.safeDistUnit = unit;
}

// Labels come first, then speed and acceleration are fixed, so the distance clean-up and the
// minimum both work from the corrected speed and deceleration.
void SensorFeedRules::SetUnits(Fields& f, const AxisConfig& cfg) const {
  SetUnitLabels(f, cfg);
  family_.FixSpeed(f.move, cfg);
  family_.FixAccelDecel(f.move, cfg);
  if (withReturn_) f.RetSpeedRevs = family_.FixRetSpeed(f.move, cfg);
  CleanUpDist(f, cfg);
  if (!withReturn_) CleanUpSFdist(f, cfg);
  MinDecelDist(f, cfg);
}

// An axis outside 0..7 is treated as limit mode 0, which keeps its limit inputs dimmed.
void SensorFeedRules::ApplyDrive(Fields& f, const AppState& st) const {
  const int axis = f.move.axis;
  const int limitMode = axis >= 0 && axis <= 7 ? st.Axes.LimitMode[axis] : 0;
  f.inputs = SensorInputs(DriveModelOf(st, axis), limitMode);
}

// The bar limits are set before SetUnits, so speeds are fixed against the new axis's limits; the
// input profile is rebuilt last, and the selected input is left as it was.
void SensorFeedRules::OnDrive(Fields& f, const AppState& st, int axis) const {
  f.move.axis = axis;
  family_.SetBarLimits(f.move, st.Axes);
  SetUnits(f, st.Axes);
  ApplyDrive(f, st);
}

void SensorFeedRules::OnSpeedBar(Fields& f, const AxisConfig& cfg, int v) const {
  family_.OnSpeedBar(f.move, cfg, v);
  MinDecelDist(f, cfg);
}

void SensorFeedRules::OnDecelBar(Fields& f, const AxisConfig& cfg, int v) const {
  family_.OnDecelBar(f.move, cfg, v);
  MinDecelDist(f, cfg);
}

// The minimum is not recomputed here because the return speed does not affect the stop distance
// past the sensor.
void SensorFeedRules::OnRetSpeedBar(Fields& f, const AxisConfig& cfg, int v) const {
  family_.OnRetSpeedBar(f.move, cfg, v);
  f.RetSpeedRevs = f.move.RetSpeed();
}

void SensorFeedRules::OnSpeedText(Fields& f, const AxisConfig& cfg) const {
  family_.FixSpeed(f.move, cfg);
  MinDecelDist(f, cfg);
}

void SensorFeedRules::OnRetSpeedText(Fields& f, const AxisConfig& cfg) const {
  f.RetSpeedRevs = family_.FixRetSpeed(f.move, cfg);
}

void SensorFeedRules::OnAccelDecelText(Fields& f, const AxisConfig& cfg) const {
  family_.FixAccelDecel(f.move, cfg);
  MinDecelDist(f, cfg);
}

// Enter settles any pending text edits; the return window also fixes the return speed and the
// return delay.
void SensorFeedRules::OnEnter(Fields& f, const AxisConfig& cfg) const {
  if (withReturn_) {
    OnSpeedText(f, cfg);
    OnRetSpeedText(f, cfg);
    CleanUpDist(f, cfg);
    family_.CleanUpRetDelay(f.move);
  } else {
    CleanUpDist(f, cfg);
    OnSpeedText(f, cfg);
  }
}

// For example, a negative gotoLine or one equal to kLineCount becomes kNoTarget; LineTarget's
// result is zero-based, so the +1 gives the line as shown, numbered from 1.
int SensorFeedRules::TargetLine(int gotoLine, int curLine) {
  // "No target" and any other line outside the program: the line-target
  // dialogs' default.
  const int16_t target = gotoLine >= 0 && gotoLine < kLineCount ? static_cast<int16_t>(gotoLine) : kNoTarget;
  return LineTarget(target, curLine) + 1;
}

SensorFeedRules::Fields SensorFeedRules::Load(ProgLine& line, AppState& st) const {
  const AxisConfig& cfg = st.Axes;
  Fields f;
  f.move = family_.Load(line, st);
  const int axis = f.move.axis;
  ApplyDrive(f, st);
  SetUnitLabels(f, cfg);
  // Only the safety instruction type turns the safety branch on.
  f.safety = line.InstType == kFeedSensorSafety;
  f.SafetyDistSteps = line.SafetyLimitDist;
  f.safetyDist = PlainDecimal(StepsToUserUnits(line.SafetyLimitDist, cfg, axis));
  f.safetyLine = IntText(TargetLine(line.GotoLine, st.CurLine));
  if (withReturn_) {
    // The return speed as OK will store it: the line's own within the
    // axis's limits, whatever the slider showed before.
    double ret = Finite(line.ReturnSpeed);
    LimitSpeed(ret, cfg, axis);
    f.RetSpeedRevs = ret;
    f.move.retSpeedText = FormatPattern(RevsToUserUnits(f.RetSpeedRevs, cfg, axis), QStringLiteral("#0.0000"));
    // The return slider position is the speed in rev/s times 40, rounded half to even; for
    // example, 2.5 rev/s gives 100.
    f.move.retSpeedBar = family_.SpeedBarValue(f.move, static_cast<int>(RoundHalfEven(f.RetSpeedRevs * 40.0)));
  }
  // A stored input that the axis's drive does not offer is reset before it is shown.
  f.input = CleanUpIOnum(line.IOnum, DriveModelOf(st, axis));
  f.cond = ConditionIndex(line.IOcond);
  // Runs last so that a loaded distance is raised to the minimum for the loaded speed and
  // deceleration.
  MinDecelDist(f, cfg);
  return f;
}

// Feed to Sensor cleans its safety distance and target line; the return window cleans its delay
// instead.
SensorFeedRules::Fields SensorFeedRules::CleanUp(const Fields& in, const AppState& st) const {
  Fields f = in;
  CleanUpDist(f, st.Axes);
  if (withReturn_) {
    family_.CleanUpRetDelay(f.move);
  } else {
    CleanUpSFdist(f, st.Axes);
    CleanUpLineNum(f);
  }
  return f;
}

// OK is refused when the selected input is not shown for the drive, for example after a change of
// axis has hidden it.
Verdict SensorFeedRules::Check(const Fields& f, const AppState&) const {
  if (!f.inputs.Visible(f.input))
    return Verdict::Refuse(Message{HiddenInputMessage(), HiddenInputTitle(), MsgButtons::Ok, MsgIcon::Exclamation});
  return Verdict::Accept();
}

int16_t SensorFeedRules::Type(const Fields& f) const {
  if (withReturn_) return kFeedSensorReturn;
  return f.safety ? kFeedSensorSafety : kFeedSensor;
}

// The return window stores the return speed, while Feed to Sensor stores the safety distance and
// target line.
void SensorFeedRules::Store(const Fields& f, ProgLine& line, AppState& st) const {
  family_.Store(f.move, line);
  if (withReturn_) {
    line.ReturnSpeed = static_cast<float>(f.RetSpeedRevs);
  } else {
    line.SafetyLimitDist = f.SafetyDistSteps;
    // The target is clamped to 1..kLineCount and stored zero-based, so the text "12" is stored as
    // 11.
    const int target = ClampInt(RoundHalfEven(LeadingNumber(f.safetyLine)), 1, kLineCount);
    line.GotoLine = static_cast<int16_t>(target - 1);
  }
  // The input is cleaned again against the drive of the selected axis.
  line.IOnum = static_cast<int16_t>(CleanUpIOnum(f.input, DriveModelOf(st, f.move.axis)));
  line.IOcond = static_cast<int16_t>(ConditionIndex(f.cond));
}

}  // namespace kav::motion
