#include "dialogs/flow/jogvalues.h"

#include <algorithm>

#include "model/normalisers.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

bool AxisUsesUnits(const AxisConfig& cfg, int axis) { return axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis]); }

QString CleanJogSpeed(const QString& text, const AxisConfig& cfg, int axis) {
  return FixSpeed(text, cfg, axis).text;
}

QString CleanJogAccel(const QString& text, const AxisConfig& cfg, int axis) {
  return FixAccel(text, cfg, axis).text;
}

namespace {
double FromUserUnits(const QString& text, const AxisConfig& cfg, int axis) {
  const double v = LeadingNumber(text);
  return AxisUsesUnits(cfg, axis) ? UnitsToRevs(v, cfg, axis) : v;
}
}  // namespace

float StoredJogSpeed(const QString& text, const AxisConfig& cfg, int axis) {
  return static_cast<float>(std::clamp(FromUserUnits(text, cfg, axis), -1e30, 1e30));
}

int32_t StoredJogAccel(const QString& text, const AxisConfig& cfg, int axis) {
  return static_cast<int32_t>(std::clamp<int64_t>(RoundHalfEven(FromUserUnits(text, cfg, axis)), INT32_MIN, INT32_MAX));
}

}  // namespace kav
