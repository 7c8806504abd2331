/*
 * Converts axis values between steps, revolutions and user units, formats them and clamps them to
 * each axis's ranges. Every lookup goes through guarded readers, so an axis outside 0..7 acts as
 * unconfigured. The display pattern depends on whether the axis uses units.
 */
#include "model/units.h"

#include <cmath>

#include "model/numconv.h"

namespace kav {

namespace {

// Every per-axis reader checks this before indexing, so a bad index gives zero or false.
bool ValidAxis(int axis) { return axis >= 0 && axis <= 7; }

int32_t Spu(const AxisConfig& c, int axis) { return ValidAxis(axis) ? c.StepsPerUnit[axis] : 0; }
bool Units(const AxisConfig& c, int axis) { return ValidAxis(axis) && IsSet(c.UseUnits[axis]); }
int16_t Model(const AxisConfig& c, int axis) { return ValidAxis(axis) ? c.DriveModel[axis] : 0; }
int32_t Custom(const AxisConfig& c, int axis) { return ValidAxis(axis) ? c.CustomSpr[axis] : 0; }

}  // namespace

int32_t StepsPerRev(const AxisConfig& c, int axis) {
  static constexpr int32_t kTable[16] = {200,   400,   1000,  2000,  5000,  10000, 12800, 18000,
                                         20000, 21600, 25000, 25400, 25600, 36000, 50000, 50800};
  if (!ValidAxis(axis)) return 0;
  // Codes 0..15 index the table, so code 3 gives 2000. Code 16 takes the custom value. Any other
  // code gives 0, which leaves the conversions unchanged.
  const int code = c.SprCode[axis];
  if (code >= 0 && code <= 15) return kTable[code];
  if (code == 16) return c.CustomSpr[axis];
  return 0;
}

// A steps-per-revolution or steps-per-unit that is not positive would divide
// by zero or flip signs; the conversion then leaves the value as it is.
double UnitsToRevs(double value, const AxisConfig& c, int axis) {
  // For example, with spr 2000 and spu 1000, 3 units become 3 * 1000 / 2000 = 1.5 revolutions.
  const double spr = StepsPerRev(c, axis), spu = Spu(c, axis);
  if (spr <= 0 || spu <= 0) return value;
  return value * spu / spr;
}

double RevsToUnits(double value, const AxisConfig& c, int axis) {
  const double spr = StepsPerRev(c, axis), spu = Spu(c, axis);
  if (spr <= 0 || spu <= 0) return value;
  return value / spu * spr;
}

double RevsToUserUnits(double value, const AxisConfig& c, int axis) {
  return Units(c, axis) ? RevsToUnits(value, c, axis) : value;
}

double StepsToUserUnits(double steps, const AxisConfig& c, int axis) {
  if (!Units(c, axis) || Spu(c, axis) <= 0) return steps;
  return steps / Spu(c, axis);
}

QString FormatDist(double steps, const AxisConfig& c, int axis) {
  // With units, the value shows one to five decimals, so 12345 steps at spu 1000 give "12.345".
  // Without units, steps show as a whole number.
  if (Units(c, axis)) return FormatPattern(StepsToUserUnits(steps, c, axis), QStringLiteral("#########0.0####"));
  return FormatPattern(steps, QStringLiteral("0"));
}

QString FormatSpeed(double v, const AxisConfig& c, int axis) {
  if (Units(c, axis)) return FormatPattern(RevsToUnits(v, c, axis), QStringLiteral("#0.0000"));
  return FormatPattern(v, QStringLiteral("#0.000#"));
}

QString FormatAccel(double v, const AxisConfig& c, int axis) {
  if (Units(c, axis)) return FormatPattern(RevsToUnits(v, c, axis), UnitsFormatStr(c, axis));
  // Without units the rate is rounded half to even, so 2.5 shows as "2".
  return IntText(RoundHalfEven(v));
}

QString UnitsFormatStr(const AxisConfig& c, int axis) {
  // Finer resolutions show more decimals.
  const int32_t spu = Spu(c, axis);
  if (spu >= 10000) return QStringLiteral("###0.0#");
  if (spu >= 1000) return QStringLiteral("###0.0");
  return QStringLiteral("####");
}

float MaxSpeed(const AxisConfig& c, int axis) {
  const int m = Model(c, axis);
  // Only these models reach 100, and only at 25400 steps per revolution or fewer. An invalid axis
  // reads as model 0 and gets 50.
  const bool fast = m == 3 || (m >= 8 && m <= 18) || (m >= 48 && m <= 50);
  return (fast && StepsPerRev(c, axis) <= 25400) ? 100.0f : 50.0f;
}

float MinSpeed(const AxisConfig& c, int axis) {
  // CustomSpr is read whatever the SprCode. Model 3 with custom 200 gets 0.25; with 1000 it gets
  // 0.125.
  if (Model(c, axis) == 3 && Custom(c, axis) < 2000) return Custom(c, axis) < 400 ? 0.25f : 0.125f;
  return 0.025f;
}

int32_t MinAccel(const AxisConfig& c, int axis) {
  if (Model(c, axis) == 3 && Custom(c, axis) < 2000) return Custom(c, axis) < 400 ? 10 : 5;
  return 1;
}

void LimitDist(int32_t& v) {
  if (v < kMinDist) v = kMinDist;
  else if (v > kMaxDist) v = kMaxDist;
}
void LimitDist(double& v) {
  if (!(v >= kMinDist)) v = kMinDist;  // NaN too
  else if (v > kMaxDist) v = kMaxDist;
}

void LimitSpeed(double& v, const AxisConfig& c, int axis) {
  if (!(v >= MinSpeed(c, axis))) v = MinSpeed(c, axis);
  else if (v > MaxSpeed(c, axis)) v = MaxSpeed(c, axis);
}
void LimitSpeed(float& v, const AxisConfig& c, int axis) {
  double d = v;
  LimitSpeed(d, c, axis);
  v = static_cast<float>(d);
}

void LimitAccel(double& v, const AxisConfig& c, int axis) {
  if (!(v >= MinAccel(c, axis))) v = MinAccel(c, axis);
  else if (v > kMaxAccel) v = kMaxAccel;
}
void LimitAccel(int32_t& v, const AxisConfig& c, int axis) {
  if (v < MinAccel(c, axis)) v = MinAccel(c, axis);
  else if (v > kMaxAccel) v = kMaxAccel;
}

// Cuts toward minus infinity: 1.23456 gives 1.2345, and -1.23451 gives -1.2346.
double Trunc4(double v) { return std::floor(v * 10000.0) / 10000.0; }

double ClampTextVal(const QString& text, double min, double max) {
  const double v = LeadingNumber(text);
  // Text with no leading number reads as 0, so it yields min whenever min is above 0.
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

std::optional<float> VersionNumber(const QString& text) {
  QString joined = text;
  // A dot among the first two characters is not looked at.
  const int p = text.size() > 2 ? text.indexOf(u'.', 2) : -1;
  // Only the first dot at index 2 or later is dropped, and one digit after it gets a zero in
  // front: "1.29.1" becomes "1.2901" and "12.5" becomes "1205".
  if (p >= 0) {
    const QString before = text.left(p);
    const QString after = text.mid(p + 1);
    joined = after.size() == 1 ? before + u'0' + after : before + after;
  }
  bool ok = false;
  const double v = joined.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace kav
