#pragma once
// A slider (scroll bar) with its text box: the slider holds the stored unit
// (speed x 40 in rev/s, acceleration in rev/s^2, delay in 1/100 s), the box
// the value in user units. Rules apart from the widgets.
#include <QString>

#include "model/axisconfig.h"
#include "model/flags.h"

namespace kav {

// Speed slider <-> rev/s.
inline double BarSpeed(int bar) { return bar / 40.0; }
int SpeedToBar(double revs);  // revs x 40 to the nearest whole number, halves to even

// The text a slider's change writes into its box.
QString SpeedBarText(int bar, const AxisConfig& cfg, int axis);  // FormatSpeed(bar / 40)
QString AccelBarText(int bar, const AxisConfig& cfg, int axis);  // FormatAccel(bar)
QString DelayBarText(int bar);                                   // "#0.00" seconds of bar / 100

// Which of a slider's events leave its box alone while SettingBars is set
// (a normaliser writing the slider): most speed sliders guard the change
// only (a drag always writes), the acceleration sliders both, a few sliders
// none.
enum class BarGuard { ChangeOnly, ChangeAndScroll, None };

// Whether a slider event writes the box. scroll: a drag of the thumb;
// otherwise a change of value.
bool BarWritesText(BarGuard guard, bool scroll, Flag settingBars);

}  // namespace kav
