#pragma once
#include <QString>
#include <cstdint>
#include <optional>

#include "model/axisconfig.h"

namespace kav {

// The dialogs' speed and acceleration boxes: typed text in, stored value,
// canonical text and scroll-bar position out. The dialog writes the results
// into its controls with SettingBars set around the bar writes.

// The one rule for a speed the hub will run, in rev/s: limited to
// MinSpeed..MaxSpeed of the axis, then cut down to a whole multiple of 50
// steps per second, as the hub stores speeds. A cut that falls below the
// minimum speed (a speed under 50 steps/s, or a low custom resolution) takes
// the smallest multiple of 50 steps/s at or above the minimum instead: under
// 50 steps/s that is 50 steps/s itself. So the text, the speed slider (never
// below its minimum) and the stored speed agree. A resolution of 0 or less
// skips the cut; a value that is no number reads as the minimum.
double QuantiseSpeed(double revs, const AxisConfig& cfg, int axis);

struct SpeedFix {
  double revs = 0;   // stored speed, rev/s
  QString text;      // shown text, "#0.0000" in the axis's display unit
  int bar = 0;       // speed bar position, rev/s x 40
};
// The typed speed through QuantiseSpeed (in the axis's user units when it
// has them on). Also serves the return speed (FixRetSpeed).
SpeedFix FixSpeed(const QString& typed, const AxisConfig& cfg, int axis);
SpeedFix FixRetSpeed(const QString& typed, const AxisConfig& cfg, int axis);

struct AccelFix {
  int32_t value = 0;  // stored rev/s^2
  QString text;       // FormatAccel of the value
  int bar = 0;
};
struct AccelDecelFix {
  AccelFix accel;
  AccelFix decel;
};
AccelDecelFix FixAccelDecel(const QString& accelTyped, const QString& decelTyped,
                            const AxisConfig& cfg, int axis);
AccelFix FixAccel(const QString& typed, const AxisConfig& cfg, int axis);

// Scroll-bar ranges of a motion dialog named formName ("FeedLength",
// "StartStop", "FeedReturn", "FeedSenseRet" ...). Bars that the form does not
// have, or that SetBarLimits leaves alone there, have no value.
struct BarLimits {
  int speedMin = 0, speedMax = 0;
  int accelMin = 0;
  std::optional<int> decelMin;
  std::optional<int> retSpeedMin, retSpeedMax;
};
BarLimits SetBarLimits(const QString& formName, const AxisConfig& cfg, int axis);

}  // namespace kav
