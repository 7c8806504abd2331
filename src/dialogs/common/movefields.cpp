/*
 * Loads and stores the parts of a move line both window families share: axis, distance, speed,
 * rates, direction, wait option and panel-variable choices. LoadMoveFields resolves the axis
 * first, because the distance text, the bar limits and the unit formatting all depend on it, then
 * hands speed and rates to LoadSpeedAndRates. StoreMoveFields writes speed, acceleration and axis
 * every time and the other values only when the window's MoveMembers ask for them. The text
 * helpers widen a shown value until it reads back as the stored whole number.
 */
#include "dialogs/common/movefields.h"

#include <algorithm>
#include <cmath>

#include "dialogs/common/axislist.h"
#include "dialogs/common/movevalues.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/slidertext.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

// Fixed notation with ten decimals, then trailing zeros and a bare point removed: 2.5 gives
// "2.5000000000", then "2.5"; 3 gives "3". Non-finite input becomes "0", and -1e-12 would read
// "-0", which is turned into "0".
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
// Units apply only to axes 0..7 with UseUnits set and a positive steps-per-unit; otherwise the
// formatted text is used as it is.
bool UnitsOn(const AxisConfig& cfg, int axis) {
  return axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]) && cfg.StepsPerUnit[axis] > 0;
}
// A hi below lo is raised to lo, so the result is lo: Clamped(5, 10, 3) gives 10.
int Clamped(int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, std::max(lo, hi))); }
}  // namespace

QString AccelText(double v, const AxisConfig& cfg, int axis) {
  QString text = FormatAccel(v, cfg, axis);
  if (!UnitsOn(cfg, axis)) return text;
  const int64_t want = RoundHalfEven(v);
  auto readsBack = [&](const QString& t) {
    return !t.isEmpty() && RoundHalfEven(UnitsToRevs(LeadingNumber(t), cfg, axis)) == want;
  };
  // A zero rate keeps its formatted text; only a nonzero rate whose text does not read back gets
  // the search below.
  if (readsBack(text) || want == 0) return text;
  QString pattern = QStringLiteral("###0.0");
  // Each pass adds one optional decimal to "###0.0", up to ten more; if none reads back, the plain
  // decimal of the unit value is used.
  for (int extra = 0; extra < 10; ++extra) {
    pattern += u'#';
    const QString t = FormatPattern(RevsToUnits(v, cfg, axis), pattern);
    if (readsBack(t)) return t;
  }
  return PlainDecimal(RevsToUnits(v, cfg, axis));
}

QString RateBoxText(double v, const AxisConfig& cfg, int axis, RateText rule) {
  return rule == RateText::ReadsBack ? AccelText(v, cfg, axis) : FormatAccel(v, cfg, axis);
}

void LoadSpeedAndRates(MoveFields& f, const ProgLine& line, const BarLimits& lim, const AxisConfig& cfg,
                       LoadedSpeedText speedText, RateText rateText) {
  // The bars hold what OK stores; a value a bar cannot hold (off its 1/40
  // rev/s grid or outside the axis's limits) is shown as the bar's value,
  // unless the window shows a speed its bar holds exactly as stored.
  if (speedText == LoadedSpeedText::BarValue) {
    const double speed = std::isfinite(line.FeedSpeed) ? line.FeedSpeed : 0.0;
    // Speed to bar in 1/40 rev/s: 2.5 rev/s gives 100, kept within the limits; the box then shows
    // the bar's speed.
    f.speedBar = Clamped(RoundHalfEven(speed * 40.0), lim.speedMin, lim.speedMax);
    f.speedText = FormatSpeed(f.Speed(), cfg, f.axis);
  } else {
    const int64_t bar = RoundHalfEven(static_cast<double>(line.FeedSpeed) * 40.0);
    f.speedBar = Clamped(bar, lim.speedMin, lim.speedMax);
    // Only clamping switches the box to the bar's speed: stored 2.51 gives bar 100, within limits,
    // so the box shows 2.51 while OK stores 2.5.
    f.speedText = f.speedBar == bar ? FormatSpeed(line.FeedSpeed, cfg, f.axis)
                                    : FormatSpeed(BarSpeed(f.speedBar), cfg, f.axis);
  }
  // Rates are clamped from the window's minimum up to kMaxAccel; the deceleration uses its own
  // minimum when the limits give one, else the acceleration's.
  f.accelBar = Clamped(line.AccelRate, lim.accelMin, kMaxAccel);
  f.accelText = RateBoxText(f.accelBar, cfg, f.axis, rateText);
  f.decelBar = Clamped(line.DecelRate, lim.decelMin.value_or(lim.accelMin), kMaxAccel);
  f.decelText = RateBoxText(f.decelBar, cfg, f.axis, rateText);
}

void LoadMoveFields(MoveFields& f, const ProgLine& line, const AppState& st, const QString& formName,
                    LoadedSpeedText speedText, RateText rateText) {
  const AxisConfig& cfg = st.Axes;
  // The axis comes first: the distance text, bar limits and unit formatting below all use f.axis.
  f.axis = AxisListIndex(line.Axis, AxisCount(st));
  f.wait = LoadWaitOption(line);
  f.dist = line.FeedDist;
  f.distText = DistBoxText(line.FeedDist, cfg, f.axis);
  LoadSpeedAndRates(f, line, SetBarLimits(formName, cfg, f.axis), cfg, speedText, rateText);
  f.direction = DirectionValue(IsCcw(line.Direction));
  f.distFromMMI = IsSet(line.DistFromMMI);
  f.distVar = PanelVarIndex(line.MMIVar);
  f.speedFromMMI = IsSet(line.SpeedFromMMI);
  f.speedVar = PanelVarIndex(line.MMISpeedVar);
}

void StoreMoveFields(const MoveFields& f, ProgLine& line, const MoveMembers& m) {
  if (m.dist) line.FeedDist = f.dist;
  if (m.wait) StoreWaitOption(f.wait, line);
  // The speed is always taken from the bar, Speed() being bar / 40: bar 100 stores 2.5.
  line.FeedSpeed = f.Speed();
  line.AccelRate = f.accelBar;
  if (m.decel) line.DecelRate = f.decelBar;
  if (m.direction) line.Direction = DirectionValue(f.direction != 0);
  if (m.speedVar) StorePanelVar(f.speedFromMMI, f.speedVar, line.SpeedFromMMI, line.MMISpeedVar);
  if (m.distVar) StorePanelVar(f.distFromMMI, f.distVar, line.DistFromMMI, line.MMIVar);
  line.Axis = static_cast<int16_t>(f.axis);
}

}  // namespace kav
