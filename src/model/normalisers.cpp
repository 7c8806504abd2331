/*
 * Turns typed speed and acceleration text into the values, texts and scroll-bar positions that
 * motion dialogs store and show. Speeds go through the one quantising rule in rev/s. Accelerations
 * are clamped to MinAccel..kMaxAccel and stored as whole rev/s^2. SetBarLimits derives the bar
 * ranges from the same limits, with speeds scaled by 40 as in FixSpeed.
 */
#include "model/normalisers.h"

#include <cmath>

#include "model/numconv.h"
#include "model/units.h"

namespace kav {

double QuantiseSpeed(double s, const AxisConfig& cfg, int axis) {
  const double minS = MinSpeed(cfg, axis), maxS = MaxSpeed(cfg, axis);
  if (!(s >= minS)) s = minS;  // NaN too
  if (s > maxS) s = maxS;
  const double spr = StepsPerRev(cfg, axis);
  if (spr > 0) {
    // Example, spr 20000 and s 1.234: 24680 steps, cut to 24650 by integer division, giving 1.2325
    // rev/s.
    const int64_t steps = RoundHalfEven(s * spr);
    s = static_cast<double>((steps / 50) * 50) / spr;
    // The 1e-6 tolerances keep rounding error from treating a speed at the minimum as below it, or
    // from bumping an exact 50-step multiple up by one step.
    if (s < minS - 1e-6) s = std::ceil(minS * spr / 50.0 - 1e-6) * 50.0 / spr;
  }
  return s;
}

SpeedFix FixSpeed(const QString& typed, const AxisConfig& cfg, int axis) {
  double s = LeadingNumber(typed);
  // Axes outside 0..7 skip the unit conversion and take the typed value as rev/s.
  if (IsSet(axis >= 0 && axis <= 7 ? cfg.UseUnits[axis] : kFalse)) s = UnitsToRevs(s, cfg, axis);
  s = QuantiseSpeed(s, cfg, axis);
  SpeedFix r;
  r.revs = s;
  r.text = FormatPattern(RevsToUserUnits(s, cfg, axis), QStringLiteral("#0.0000"));
  // The bar is rev/s times 40 rounded half to even, e.g. 1.2325 gives 49.3 and so 49.
  r.bar = static_cast<int>(RoundHalfEven(s * 40.0));
  return r;
}

SpeedFix FixRetSpeed(const QString& typed, const AxisConfig& cfg, int axis) { return FixSpeed(typed, cfg, axis); }

namespace {

AccelFix FixOneAccel(const QString& typed, const AxisConfig& cfg, int axis) {
  double a = LeadingNumber(typed);
  // A converted value is rounded to whole rev/s^2 before clamping; a typed value without units is
  // clamped first and rounded only for value and bar.
  if (axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]))
    a = static_cast<double>(RoundHalfEven(UnitsToRevs(a, cfg, axis)));
  if (a < MinAccel(cfg, axis)) a = MinAccel(cfg, axis);
  if (a > kMaxAccel) a = kMaxAccel;
  AccelFix r;
  r.text = FormatAccel(a, cfg, axis);
  r.value = static_cast<int32_t>(RoundHalfEven(a));
  r.bar = r.value;
  return r;
}

}  // namespace

AccelDecelFix FixAccelDecel(const QString& accelTyped, const QString& decelTyped, const AxisConfig& cfg,
                            int axis) {
  return AccelDecelFix{FixOneAccel(accelTyped, cfg, axis), FixOneAccel(decelTyped, cfg, axis)};
}

AccelFix FixAccel(const QString& typed, const AxisConfig& cfg, int axis) { return FixOneAccel(typed, cfg, axis); }

BarLimits SetBarLimits(const QString& formName, const AxisConfig& cfg, int axis) {
  BarLimits b;
  b.speedMin = static_cast<int>(RoundHalfEven(MinSpeed(cfg, axis) * 40.0));
  b.speedMax = static_cast<int>(RoundHalfEven(MaxSpeed(cfg, axis) * 40.0));
  b.accelMin = MinAccel(cfg, axis);
  // StartStop gets no decel minimum, and only the two return forms get return-speed ranges; the
  // other optional bars stay empty.
  if (formName != u"StartStop") b.decelMin = MinAccel(cfg, axis);
  if (formName == u"FeedReturn" || formName == u"FeedSenseRet") {
    b.retSpeedMin = b.speedMin;
    b.retSpeedMax = b.speedMax;
  }
  return b;
}

}  // namespace kav
