/*
 * Converts speed slider positions to and from rev/s and turns slider values into box text. It also
 * decides whether a slider event may overwrite its box while SettingBars is set.
 */
#include "dialogs/common/slidertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/numconv.h"
#include "model/units.h"

namespace kav {

int SpeedToBar(double revs) {
  if (!std::isfinite(revs)) return 0;
  // A non-finite speed gives 0. Otherwise the product is rounded half to even and clamped to int's
  // range, so 0.0625 rev/s gives 2.5, which rounds to 2.
  return static_cast<int>(std::clamp<int64_t>(RoundHalfEven(revs * 40.0), INT32_MIN, INT32_MAX));
}

QString SpeedBarText(int bar, const AxisConfig& cfg, int axis) { return FormatSpeed(BarSpeed(bar), cfg, axis); }

QString AccelBarText(int bar, const AxisConfig& cfg, int axis) { return FormatAccel(bar, cfg, axis); }

QString DelayBarText(int bar) { return FormatPattern(bar / 100.0, QStringLiteral("#0.00")); }

bool BarWritesText(BarGuard guard, bool scroll, Flag settingBars) {
  if (!IsSet(settingBars)) return true;
  switch (guard) {
    case BarGuard::ChangeOnly:
      return scroll;
    case BarGuard::ChangeAndScroll:
      return false;
    case BarGuard::None:
      return true;
  }
  // This is reached only for a guard outside the three enumerators, and such an event writes the
  // box.
  return true;
}

}  // namespace kav
