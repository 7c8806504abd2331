#pragma once
// The clean-ups of a move's distance boxes and of a delay box, shared by the
// move dialogs: the typed text in, the stored value and the shown text out.
#include <QString>
#include <cstdint>

#include "model/axisconfig.h"
#include "model/units.h"

namespace kav {

struct DistFix {
  int32_t steps = 0;  // what OK stores
  QString text;       // DistBoxText of the steps
};

// A distance as a dialog's box shows it: FormatDist, with as many more
// decimals as it takes for the text to read back as the same steps (five
// decimals of a unit are not enough above 100,000 steps per unit).
QString DistBoxText(int32_t steps, const AxisConfig& cfg, int axis);

// A distance: 1..16,000,000 steps; Signed (a target position): -16,000,000..
// 16,000,000. Read in the axis's user units when it has them on (the bounds
// are then those steps over the steps per unit), to the nearest whole step,
// halves to even. A steps-per-unit of 0 or less reads the text as steps.
// A positive distance is further raised to minSteps (compared in whole
// steps, never above the largest distance): a move that has to stop within
// its distance.
enum class DistRange { Positive, Signed };
DistFix CleanUpDist(const QString& typed, const AxisConfig& cfg, int axis, DistRange range = DistRange::Positive,
                    int32_t minSteps = kMinDist);

// The second distance of a move: as CleanUpDist, then lowered to `dist`
// (the distance as last cleaned up) when larger.
DistFix CleanUpDist2(const QString& typed, const AxisConfig& cfg, int axis, int32_t dist);

struct DelayFix {
  int bar = 1;   // hundredths of a second, 1..30000
  QString text;  // seconds, "#0.00"
};
// A delay box in seconds: below 0.01 it becomes 0.01, above 300 it becomes
// 300; shown "#0.00"; the slider takes the shown number x 100.
DelayFix CleanUpDelay(const QString& typed);

}  // namespace kav
