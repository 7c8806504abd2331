#include "dialogs/motion-profile/moverules.h"

#include <algorithm>
#include <cmath>

#include "dialogs/common/axislist.h"
#include "dialogs/common/movevalues.h"
#include "dialogs/common/panelvars.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

QString DistText(int32_t steps, const AxisConfig& cfg, int axis) { return DistBoxText(steps, cfg, axis); }

Speed2Clean CleanUpSpeed2(const QString& typed, double speed1, const AxisConfig& cfg, int axis) {
  double s = LeadingNumber(typed);
  if (axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis])) s = UnitsToRevs(s, cfg, axis);
  if (s > speed1) s = speed1;
  // The limits and the quantisation are those of the first speed.
  Speed2Clean r;
  r.revs = static_cast<float>(QuantiseSpeed(s, cfg, axis));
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
