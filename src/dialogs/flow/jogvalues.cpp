/*
 * Turns jog speed and acceleration box text into normalised text and stored values for one axis.
 * The Clean functions keep only the text that FixSpeed and FixAccel produce. The Stored functions
 * read the leading number, convert user units to revolutions when the axis uses units, and clamp
 * the result. LoadJog records a line's values with the texts that show them. The JogLoaded
 * overloads return that record while the box text and the axis are unchanged, and otherwise fall
 * back to the plain conversions.
 */
#include "dialogs/flow/jogvalues.h"

#include <algorithm>
#include <cmath>

#include "model/normalisers.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

// An axis outside 0..7 never uses units, so UseUnits is only indexed within range.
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
  // Clamping to ±1e30 keeps the double inside float range before the cast.
  return static_cast<float>(std::clamp(FromUserUnits(text, cfg, axis), -1e30, 1e30));
}

int32_t StoredJogAccel(const QString& text, const AxisConfig& cfg, int axis) {
  // The value is rounded first and then clamped to the int32 range, so 2.5 gives 2, 3.5 gives 4,
  // and 1e12 gives INT32_MAX.
  return static_cast<int32_t>(std::clamp<int64_t>(RoundHalfEven(FromUserUnits(text, cfg, axis)), INT32_MIN, INT32_MAX));
}

JogLoaded LoadJog(float speed, int32_t accel, const AxisConfig& cfg, int axis) {
  JogLoaded j;
  j.axis = axis;
  j.speedText = FormatSpeed(speed, cfg, axis);
  j.accelText = FormatAccel(accel, cfg, axis);
  // A speed that is no number (a damaged file) stores what its text reads.
  j.speed = std::isfinite(speed) ? speed : StoredJogSpeed(j.speedText, cfg, axis);
  j.accel = accel;
  return j;
}

bool SpeedUntouched(const QString& text, const JogLoaded& loaded, int axis) {
  // Changing the axis counts as an edit even when the text is identical.
  return axis == loaded.axis && text == loaded.speedText;
}

bool AccelUntouched(const QString& text, const JogLoaded& loaded, int axis) {
  return axis == loaded.axis && text == loaded.accelText;
}

float StoredJogSpeed(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis) {
  return SpeedUntouched(text, loaded, axis) ? loaded.speed : StoredJogSpeed(text, cfg, axis);
}

int32_t StoredJogAccel(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis) {
  return AccelUntouched(text, loaded, axis) ? loaded.accel : StoredJogAccel(text, cfg, axis);
}

QString CleanEditedJogSpeed(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis) {
  return SpeedUntouched(text, loaded, axis) ? text : CleanJogSpeed(text, cfg, axis);
}

QString CleanEditedJogAccel(const QString& text, const JogLoaded& loaded, const AxisConfig& cfg, int axis) {
  return AccelUntouched(text, loaded, axis) ? text : CleanJogAccel(text, cfg, axis);
}

}  // namespace kav
