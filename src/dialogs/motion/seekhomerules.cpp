/*
 * Seek Home's rules, built on a MoveFamily without the distance, return and panel-variable
 * members. Every speed or decel change recomputes the stopping clearance through ShowClearance.
 * Load and OnDrive choose the shown inputs from the drive model of the axis.
 */
#include "dialogs/motion/seekhomerules.h"

#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav::motion {

namespace {
MotionMembers HomeMembers() {
  MotionMembers m;
  m.dist = m.ret = m.distVar = m.speedVar = false;
  return m;
}
}  // namespace

SeekHomeRules::SeekHomeRules() : family_(QStringLiteral("SeekHome"), HomeMembers()) {}

void SeekHomeRules::ShowClearance(Fields& f, const AxisConfig& cfg) const {
  const int axis = f.move.axis;
  // The decel slider value itself is passed as the deceleration. For example, speed 5 rev/s,
  // decelBar 10 and 200 steps/rev give 25/2/10·200 = 250 steps.
  const int32_t steps = StopSteps(f.move.Speed(), f.move.decelBar, StepsPerRev(cfg, axis));
  f.clearanceSteps = steps;
  // The clearance is shown in user units with three decimals only for axes 0..7 with UseUnits set;
  // otherwise it is shown as whole steps.
  const bool units = axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]);
  f.decelDist = units ? FormatPattern(StepsToUserUnits(steps, cfg, axis), QStringLiteral("##0.000")) : IntText(steps);
}

void SeekHomeRules::SetUnits(Fields& f, const AxisConfig& cfg) const {
  family_.SetUnitLabels(f.move, cfg);
  // OnSpeedText ends in OnSpeedBar, so the speed text is rewritten from the slider and the
  // clearance is recomputed.
  OnSpeedText(f, cfg);
  OnAccelDecelText(f, cfg);
}

void SeekHomeRules::OnDrive(Fields& f, const AppState& st, int axis) const {
  f.move.axis = axis;
  const int model = DriveModelOf(st, axis);
  family_.SetBarLimits(f.move, st.Axes);
  SetUnits(f, st.Axes);
  // The inputs follow the slider and unit changes. A drive with a forced input overrides whatever
  // input was selected.
  f.inputs = HomeInputs(model);
  if (f.inputs.forcedInput) f.input = *f.inputs.forcedInput;
}

void SeekHomeRules::OnSpeedBar(Fields& f, const AxisConfig& cfg, int v) const {
  family_.OnSpeedBar(f.move, cfg, v);
  ShowClearance(f, cfg);
}

void SeekHomeRules::OnDecelBar(Fields& f, const AxisConfig& cfg, int v) const {
  family_.OnDecelBar(f.move, cfg, v);
  ShowClearance(f, cfg);
}

// Acceleration plays no part in the clearance, so nothing is recomputed here.
void SeekHomeRules::OnAccelBar(Fields& f, const AxisConfig& cfg, int v) const { family_.OnAccelBar(f.move, cfg, v); }

void SeekHomeRules::OnSpeedText(Fields& f, const AxisConfig& cfg) const {
  family_.FixSpeed(f.move, cfg);
  OnSpeedBar(f, cfg, f.move.speedBar);
}

void SeekHomeRules::OnAccelDecelText(Fields& f, const AxisConfig& cfg) const {
  family_.FixAccelDecel(f.move, cfg);
  ShowClearance(f, cfg);
}

SeekHomeRules::Fields SeekHomeRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.move = family_.Load(line, st);
  const int model = DriveModelOf(st, f.move.axis);
  f.inputs = HomeInputs(model);
  // The stored input number is cleaned for the drive model before it is shown.
  f.input = HomeCleanUpIOnum(line.IOnum, model);
  f.cond = ConditionIndex(line.IOcond);
  ShowClearance(f, st.Axes);
  return f;
}

Verdict SeekHomeRules::Check(const Fields& f, const AppState&) const {
  // OK is refused when the selected input is hidden for the current drive.
  if (!f.inputs.Visible(f.input))
    return Verdict::Refuse(Message{HiddenInputMessage(), HiddenInputTitle(), MsgButtons::Ok, MsgIcon::Exclamation});
  return Verdict::Accept();
}

void SeekHomeRules::Store(const Fields& f, ProgLine& line, AppState&) const {
  family_.Store(f.move, line);
  line.IOnum = static_cast<int16_t>(f.input);
  // The condition goes through ConditionIndex again before it is stored.
  line.IOcond = static_cast<int16_t>(ConditionIndex(f.cond));
}

}  // namespace kav::motion
