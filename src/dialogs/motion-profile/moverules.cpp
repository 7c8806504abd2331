#include "dialogs/motion-profile/moverules.h"

#include <algorithm>
#include <cmath>

#include "dialogs/common/axislist.h"
#include "dialogs/common/panelvars.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

namespace {

// Steps per user unit of an axis that shows user units; 0 when it shows steps.
double UnitSteps(const AxisConfig& cfg, int axis) {
  if (axis < 0 || axis > 7 || !IsSet(cfg.UseUnits[axis])) return 0;
  return cfg.StepsPerUnit[axis] > 0 ? cfg.StepsPerUnit[axis] : 1;
}

int32_t ReadSteps(const QString& typed, const AxisConfig& cfg, int axis, double lo, double hi) {
  double v = LeadingNumber(typed);
  const double spu = UnitSteps(cfg, axis);
  if (spu > 0) {
    v = std::clamp(v, lo / spu, hi / spu);
    return static_cast<int32_t>(std::clamp<int64_t>(RoundHalfEven(spu * v), static_cast<int64_t>(lo),
                                                    static_cast<int64_t>(hi)));
  }
  return static_cast<int32_t>(RoundHalfEven(std::clamp(v, lo, hi)));
}

}  // namespace

QString DistText(int32_t steps, const AxisConfig& cfg, int axis) { return FormatDist(steps, cfg, axis); }

DistClean CleanUpDist(const QString& typed, const AxisConfig& cfg, int axis, bool signedBounds) {
  DistClean r;
  r.steps = ReadSteps(typed, cfg, axis, signedBounds ? -kMaxDist : kMinDist, kMaxDist);
  r.text = DistText(r.steps, cfg, axis);
  return r;
}

DistClean CleanUpDist2(const QString& typed, int32_t dist, const AxisConfig& cfg, int axis) {
  DistClean r;
  r.steps = ReadSteps(typed, cfg, axis, kMinDist, kMaxDist);
  r.steps = std::min(r.steps, std::max(dist, kMinDist));
  r.text = DistText(r.steps, cfg, axis);
  return r;
}

Speed2Clean CleanUpSpeed2(const QString& typed, double speed1, const AxisConfig& cfg, int axis) {
  double s = LeadingNumber(typed);
  if (axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis])) s = UnitsToRevs(s, cfg, axis);
  if (s > speed1) s = speed1;
  // The limits and the quantisation are those of the first speed.
  const QString asTyped = QString::number(RevsToUserUnits(s, cfg, axis), 'g', 17);
  const SpeedFix fix = FixSpeed(asTyped, cfg, axis);
  Speed2Clean r;
  r.revs = static_cast<float>(fix.revs);
  r.text = FormatSpeed(r.revs, cfg, axis);
  return r;
}

MoveBars LoadMoveBars(const ProgLine& line, const QString& formName, const AxisConfig& cfg, int axis) {
  const BarLimits lim = SetBarLimits(formName, cfg, axis);
  MoveBars b;
  const int64_t speedBar = RoundHalfEven(static_cast<double>(line.FeedSpeed) * 40.0);
  b.speedBar = static_cast<int>(std::clamp<int64_t>(speedBar, lim.speedMin, std::max(lim.speedMin, lim.speedMax)));
  b.speedText = b.speedBar == speedBar ? FormatSpeed(line.FeedSpeed, cfg, axis) : FormatSpeed(BarSpeed(b.speedBar), cfg, axis);
  auto rate = [&](int32_t stored, int minimum, int& bar, QString& text) {
    bar = std::clamp<int32_t>(stored, minimum, std::max(minimum, kMaxAccel));
    text = FormatAccel(bar == stored ? stored : bar, cfg, axis);
  };
  rate(line.AccelRate, lim.accelMin, b.accelBar, b.accelText);
  rate(line.DecelRate, lim.decelMin.value_or(lim.accelMin), b.decelBar, b.decelText);
  return b;
}

MoveFields LoadMove(const ProgLine& line, const QString& formName, const AppState& st) {
  MoveFields f;
  f.axis = AxisListIndex(line.Axis, AxisCount(st));
  f.exec = LoadWaitOption(line);
  f.dist = line.FeedDist;
  f.distText = DistText(line.FeedDist, st.Axes, f.axis);
  f.dist2 = line.FeedDist2;
  f.dist2Text = DistText(line.FeedDist2, st.Axes, f.axis);
  f.bars = LoadMoveBars(line, formName, st.Axes, f.axis);
  f.direction = DirectionValue(IsCcw(line.Direction));
  f.distFromMMI = IsSet(line.DistFromMMI);
  f.distVar = PanelVarIndex(line.MMIVar);
  f.speedFromMMI = IsSet(line.SpeedFromMMI);
  f.speedVar = PanelVarIndex(line.MMISpeedVar);
  f.dist2FromMMI = IsSet(line.Dist2FromMMI);
  f.dist2Var = PanelVarIndex(line.MMIDist2Var);
  return f;
}

void StoreMove(const MoveFields& f, ProgLine& line, bool withDirection, bool withDist2Var) {
  StoreWaitOption(f.exec, line);
  line.FeedSpeed = static_cast<float>(BarSpeed(f.bars.speedBar));
  line.AccelRate = f.bars.accelBar;
  line.DecelRate = f.bars.decelBar;
  if (withDirection) line.Direction = DirectionValue(f.direction != 0);
  StorePanelVar(f.speedFromMMI, f.speedVar, line.SpeedFromMMI, line.MMISpeedVar);
  StorePanelVar(f.distFromMMI, f.distVar, line.DistFromMMI, line.MMIVar);
  if (withDist2Var) StorePanelVar(f.dist2FromMMI, f.dist2Var, line.Dist2FromMMI, line.MMIDist2Var);
  line.Axis = static_cast<int16_t>(f.axis);
}

}  // namespace kav
