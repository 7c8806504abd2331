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

int ClampInt(int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, std::max(lo, hi))); }

QString PlainDecimal(double v) {
  if (!std::isfinite(v)) v = 0;
  QString s = QString::number(v, 'f', 10);
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  if (s == u"-0") s = QStringLiteral("0");
  return s;
}

namespace {
bool UnitsOn(const AxisConfig& cfg, int axis) {
  return axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]) && cfg.StepsPerUnit[axis] > 0;
}
}  // namespace

QString AccelText(double v, const AxisConfig& cfg, int axis) {
  QString text = FormatAccel(v, cfg, axis);
  if (!UnitsOn(cfg, axis)) return text;
  const int64_t want = RoundHalfEven(v);
  auto readsBack = [&](const QString& t) {
    return !t.isEmpty() && RoundHalfEven(UnitsToRevs(LeadingNumber(t), cfg, axis)) == want;
  };
  if (readsBack(text) || want == 0) return text;
  QString pattern = QStringLiteral("###0.0");
  for (int extra = 0; extra < 10; ++extra) {
    pattern += u'#';
    const QString t = FormatPattern(RevsToUnits(v, cfg, axis), pattern);
    if (readsBack(t)) return t;
  }
  return PlainDecimal(RevsToUnits(v, cfg, axis));
}

int32_t StopSteps(double speed, double decel, int32_t spr) {
  if (!std::isfinite(speed) || !std::isfinite(decel) || decel <= 0 || spr <= 0) return 1;
  const double steps = speed * speed / 2.0 / decel * spr;
  const int64_t r = RoundHalfEven(steps);
  if (r < 1) return 1;
  return static_cast<int32_t>(std::min<int64_t>(r, std::numeric_limits<int32_t>::max()));
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// ---- MoveFamily -----------------------------------------------------------

void MoveFamily::SetUnitLabels(MoveFields& f, const AxisConfig& cfg) const {
  const QString unit = f.axis >= 0 && f.axis <= 7 ? cfg.UnitName[f.axis] : QString();
  f.distUnit = unit;
  f.speedUnit = f.retUnit = unit + QStringLiteral("/sec");
  f.accelUnit = f.decelUnit = unit + QStringLiteral("/sec/sec");
}

void MoveFamily::SetBarLimits(MoveFields& f, const AxisConfig& cfg) const {
  f.limits = kav::SetBarLimits(form_, cfg, f.axis);
  f.speedBar = SpeedBarValue(f, f.speedBar);
  f.retSpeedBar = SpeedBarValue(f, f.retSpeedBar);
  f.accelBar = AccelBarValue(f, f.accelBar);
  f.decelBar = AccelBarValue(f, f.decelBar);
}

int MoveFamily::SpeedBarValue(const MoveFields& f, int v) const {
  return ClampInt(v, f.limits.speedMin, f.limits.speedMax);
}

int MoveFamily::AccelBarValue(const MoveFields& f, int v) const { return ClampInt(v, f.limits.accelMin, kMaxAccel); }

void MoveFamily::CleanUpDist(MoveFields& f, const AxisConfig& cfg, int32_t minSteps) const {
  const DistFix d = kav::CleanUpDist(f.distText, cfg, f.axis, DistRange::Positive, minSteps);
  f.DistSteps = d.steps;
  f.distText = d.text;
}

void MoveFamily::CleanUpRetDelay(MoveFields& f) const {
  const DelayFix d = CleanUpDelay(f.retDelayText);
  f.retDelayText = d.text;
  f.retDelayBar = d.bar;
}

void MoveFamily::FixSpeed(MoveFields& f, const AxisConfig& cfg) const {
  const SpeedFix fix = kav::FixSpeed(f.speedText, cfg, f.axis);
  f.speedText = fix.text;
  f.speedBar = SpeedBarValue(f, fix.bar);
}

double MoveFamily::FixRetSpeed(MoveFields& f, const AxisConfig& cfg) const {
  const SpeedFix fix = kav::FixRetSpeed(f.retSpeedText, cfg, f.axis);
  f.retSpeedText = fix.text;
  f.retSpeedBar = SpeedBarValue(f, fix.bar);
  return fix.revs;
}

void MoveFamily::FixAccelDecel(MoveFields& f, const AxisConfig& cfg) const {
  const AccelDecelFix fix = kav::FixAccelDecel(f.accelText, f.decelText, cfg, f.axis);
  f.accelBar = AccelBarValue(f, fix.accel.bar);
  f.decelBar = AccelBarValue(f, fix.decel.bar);
  f.accelText = AccelText(fix.accel.value, cfg, f.axis);
  f.decelText = AccelText(fix.decel.value, cfg, f.axis);
}

void MoveFamily::FixAccel(MoveFields& f, const AxisConfig& cfg) const {
  const AccelFix fix = kav::FixAccel(f.accelText, cfg, f.axis);
  f.accelBar = AccelBarValue(f, fix.bar);
  f.accelText = AccelText(fix.value, cfg, f.axis);
}

void MoveFamily::OnSpeedBar(MoveFields& f, const AxisConfig& cfg, int v) const {
  f.speedBar = SpeedBarValue(f, v);
  f.speedText = FormatSpeed(f.Speed(), cfg, f.axis);
}

void MoveFamily::OnRetSpeedBar(MoveFields& f, const AxisConfig& cfg, int v) const {
  f.retSpeedBar = SpeedBarValue(f, v);
  f.retSpeedText = FormatSpeed(f.RetSpeed(), cfg, f.axis);
}

void MoveFamily::OnAccelBar(MoveFields& f, const AxisConfig& cfg, int v) const {
  f.accelBar = AccelBarValue(f, v);
  f.accelText = AccelText(f.accelBar, cfg, f.axis);
}

void MoveFamily::OnDecelBar(MoveFields& f, const AxisConfig& cfg, int v) const {
  f.decelBar = AccelBarValue(f, v);
  f.decelText = AccelText(f.decelBar, cfg, f.axis);
}

void MoveFamily::OnRetDelayBar(MoveFields& f, int v) const {
  f.retDelayBar = ClampInt(v, 1, 30000);
  f.retDelayText = DelayBarText(f.retDelayBar);
}

void MoveFamily::SetUnits(MoveFields& f, const AxisConfig& cfg) const {
  SetUnitLabels(f, cfg);
  if (members_.dist) CleanUpDist(f, cfg);
  FixSpeed(f, cfg);
  if (members_.ret) FixRetSpeed(f, cfg);
  if (members_.decel) FixAccelDecel(f, cfg);
  else FixAccel(f, cfg);
}

void MoveFamily::OnDrive(MoveFields& f, const AxisConfig& cfg, int axis) const {
  f.axis = axis;
  SetBarLimits(f, cfg);
  SetUnits(f, cfg);
}

void MoveFamily::OnEnter(MoveFields& f, const AxisConfig& cfg) const {
  FixSpeed(f, cfg);
  if (members_.ret) FixRetSpeed(f, cfg);
  if (members_.dist) CleanUpDist(f, cfg);
  if (members_.ret) CleanUpRetDelay(f);
}

MoveFields MoveFamily::Load(ProgLine& line, const AppState& st) const {
  const AxisConfig& cfg = st.Axes;
  MoveFields f;
  f.axis = AxisIndex(line.Axis, st);
  SetUnitLabels(f, cfg);
  SetBarLimits(f, cfg);
  f.wait = LoadWaitOption(line);
  f.DistSteps = line.FeedDist;
  f.distText = DistBoxText(line.FeedDist, cfg, f.axis);
  // The sliders hold what OK stores; a value the slider cannot hold (off
  // its 1/40 rev/s grid or outside the axis's limits) is shown as the
  // slider's value, as the slider's own change handler would show it.
  OnSpeedBar(f, cfg, ClampInt(RoundHalfEven(Finite(line.FeedSpeed) * 40.0), f.limits.speedMin, f.limits.speedMax));
  OnRetSpeedBar(f, cfg,
                ClampInt(RoundHalfEven(Finite(line.ReturnSpeed) * 40.0), f.limits.speedMin, f.limits.speedMax));
  OnAccelBar(f, cfg, ClampInt(line.AccelRate, f.limits.accelMin, kMaxAccel));
  OnDecelBar(f, cfg, ClampInt(line.DecelRate, f.limits.accelMin, kMaxAccel));
  if (members_.ret && line.Duration < 1) line.Duration = 1;
  OnRetDelayBar(f, ClampInt(line.Duration, 1, 30000));
  f.direction = IsCcw(line.Direction) ? 1 : 0;
  f.speedFromMMI = IsSet(line.SpeedFromMMI);
  f.distFromMMI = IsSet(line.DistFromMMI);
  f.distVar = PanelVarIndex(line.MMIVar);
  f.speedVar = PanelVarIndex(line.MMISpeedVar);
  return f;
}

void MoveFamily::Store(const MoveFields& in, ProgLine& line) const {
  const MoveMembers& m = members_;
  if (m.dist) line.FeedDist = in.DistSteps;
  line.FeedSpeed = in.Speed();
  line.AccelRate = in.accelBar;
  if (m.decel) line.DecelRate = in.decelBar;
  if (m.ret) {
    line.ReturnSpeed = in.RetSpeed();
    line.Duration = in.retDelayBar;
  }
  if (m.wait) StoreWaitOption(in.wait, line);
  line.Direction = DirectionValue(in.direction != 0);
  if (m.speedVar) StorePanelVar(in.speedFromMMI, in.speedVar, line.SpeedFromMMI, line.MMISpeedVar);
  if (m.distVar) StorePanelVar(in.distFromMMI, in.distVar, line.DistFromMMI, line.MMIVar);
  line.Axis = static_cast<int16_t>(in.axis);
}

}  // namespace kav::motion
