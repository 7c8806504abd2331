/*
 * Turns typed distance and delay texts into what OK stores, whole steps or hundredths of a second,
 * and the text the box then shows; cleaned distances are shown through DistBoxText, so their text
 * reads back as their steps.
 */
#include "dialogs/common/movevalues.h"

#include <algorithm>

#include "model/numconv.h"
#include "model/units.h"

namespace kav {

namespace {
bool UnitsOn(const AxisConfig& cfg, int axis) {
  return axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]) && cfg.StepsPerUnit[axis] > 0;
}
}  // namespace

QString DistBoxText(int32_t steps, const AxisConfig& cfg, int axis) {
  const QString text = FormatDist(steps, cfg, axis);
  if (!UnitsOn(cfg, axis)) return text;
  const double spu = cfg.StepsPerUnit[axis];
  // A text reads back when its leading number times steps-per-unit rounds, halves to even, to the
  // same steps.
  auto readsBack = [&](const QString& t) { return RoundHalfEven(LeadingNumber(t) * spu) == steps; };
  if (readsBack(text)) return text;
  QString pattern = QStringLiteral("#########0.0####");
  // Up to six more optional decimals after "#########0.0####"; failing that, 17 significant
  // digits.
  for (int extra = 0; extra < 6; ++extra) {
    pattern += u'#';
    const QString t = FormatPattern(steps / spu, pattern);
    if (readsBack(t)) return t;
  }
  return QString::number(steps / spu, 'g', 17);
}

DistFix CleanUpDist(const QString& typed, const AxisConfig& cfg, int axis, DistRange range, int32_t minSteps) {
  const double lo = range == DistRange::Signed ? -kMaxDist : kMinDist;
  const double hi = kMaxDist;
  const bool units = UnitsOn(cfg, axis);
  const double spu = units ? cfg.StepsPerUnit[axis] : 1.0;
  // The typed value is clamped in the box's own units, the step bounds divided by steps-per-unit.
  const double v = std::clamp(LeadingNumber(typed), lo / spu, hi / spu);
  DistFix f;
  // A second clamp in whole steps keeps the rounded product within the step bounds.
  f.steps = static_cast<int32_t>(std::clamp<int64_t>(RoundHalfEven(v * spu), static_cast<int64_t>(lo),
                                                     static_cast<int64_t>(hi)));
  // minSteps is first lifted to at least kMinDist and capped at kMaxDist; Signed distances skip
  // this raise.
  if (range == DistRange::Positive) f.steps = std::max(f.steps, std::min(std::max(minSteps, kMinDist), kMaxDist));
  f.text = DistBoxText(f.steps, cfg, axis);
  return f;
}

DistFix CleanUpDist2(const QString& typed, const AxisConfig& cfg, int axis, int32_t dist) {
  DistFix f = CleanUpDist(typed, cfg, axis);
  // A dist below kMinDist leaves the second distance as cleaned.
  if (dist >= kMinDist && f.steps > dist) {
    f.steps = dist;
    f.text = DistBoxText(f.steps, cfg, axis);
  }
  return f;
}

DelayFix CleanUpDelay(const QString& typed) {
  DelayFix f;
  // The clamped number is shown with two decimals and the bar is taken from the shown text, so
  // 1.234 shows "1.23" and the bar is 123.
  f.text = FormatPattern(std::clamp(LeadingNumber(typed), 0.01, 300.0), QStringLiteral("#0.00"));
  f.bar = static_cast<int>(std::clamp<int64_t>(RoundHalfEven(LeadingNumber(f.text) * 100), 1, 30000));
  return f;
}

}  // namespace kav
