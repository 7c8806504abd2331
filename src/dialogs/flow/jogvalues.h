#pragma once
// The jog speed and acceleration boxes of the Wait Input and prompt windows:
// the typed text normalised for an axis, and the value OK stores.
#include <QString>
#include <cstdint>

#include "model/axisconfig.h"

namespace kav {

// The speed box after it lost the focus: limited to the axis's speeds and cut
// to whole multiples of 50 steps/s (never below 50 steps/s), "#0.0000" in the
// axis's display unit.
QString CleanJogSpeed(const QString& text, const AxisConfig& cfg, int axis);
// The acceleration box: a whole number limited to MinAccel..3000, FormatAccel.
QString CleanJogAccel(const QString& text, const AxisConfig& cfg, int axis);

// What OK stores: the number of the box, from the axis's user unit when the
// axis uses one; the acceleration to the nearest whole number (halves to even).
float StoredJogSpeed(const QString& text, const AxisConfig& cfg, int axis);
int32_t StoredJogAccel(const QString& text, const AxisConfig& cfg, int axis);

// Whether the axis (0..7) shows its values in user units.
bool AxisUsesUnits(const AxisConfig& cfg, int axis);

}  // namespace kav
