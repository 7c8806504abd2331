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

// What a jog pair's boxes showed when the window opened: the line's values,
// the axis and the texts that show them. The texts show a speed to four
// decimals and an acceleration in user units possibly as a whole number, so
// a box the user left as it was stores the line's own value, not the
// number of its text: an untouched OK keeps the line.
struct JogLoaded {
  int axis = -1;
  QString speedText, accelText;
  float speed = 0;
  int32_t accel = 0;
  bool operator==(const JogLoaded&) const = default;
};
JogLoaded LoadJog(float speed, int32_t accel, const AxisConfig& cfg, int axis);
// The box still shows what it was loaded with, on the same axis.
bool SpeedUntouched(const QString& text, const JogLoaded& loaded, int axis);
bool AccelUntouched(const QString& text, const JogLoaded& loaded, int axis);
// What OK stores of a box: the loaded value while the box is untouched,
// otherwise the number of its text as above.
float StoredJogSpeed(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis);
int32_t StoredJogAccel(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis);
// OK's clean-up of a box: an untouched box keeps its text, any other is
// cleaned (CleanJogSpeed, CleanJogAccel).
QString CleanEditedJogSpeed(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis);
QString CleanEditedJogAccel(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis);

// Whether the axis (0..7) shows its values in user units.
bool AxisUsesUnits(const AxisConfig& cfg, int axis);

}  // namespace kav
