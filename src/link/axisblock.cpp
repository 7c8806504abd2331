/*
 * Builds and reads the hub's 256-byte axis block. SysString lays out one 32-byte record per axis:
 * current at 0..1, resolution code 2, limit character 3, model 4, custom resolution 5..6, family
 * 7, steps per unit 8..10, unit name length 11, unit name 12..15, axis name 16..23, speed ratio
 * 24..26, peak current 27..28, acceleration current 29..30 and a last byte at 31. On axes 0, 2, 3
 * and 4 that last byte carries program-wide settings. AxisBlockValid checks an uploaded block
 * before ReadAxisBlock writes the same positions back into the configuration.
 */
#include "link/axisblock.h"

#include <algorithm>
#include <cmath>

#include "linecode/encoders.h"
#include "model/lineedit.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

namespace {

constexpr int kAxisCount = 8;
constexpr int kUnitNameMax = 4;
constexpr int kAxisNameMax = 8;
constexpr int kMaxSprCode = 16;
constexpr int kMaxModelCode = 50;
constexpr int32_t kMaxStepsPerUnit = 16777215;

uint8_t At(const QByteArray& b, int i) { return static_cast<uint8_t>(b[i]); }

// Text as one byte per character, cut or filled with blanks to `width`.
QByteArray Field(const QString& text, int width) {
  // "mm" in a width of 4 gives "mm  ".
  QByteArray b = text.left(width).toLatin1();
  b.append(QByteArray(width - b.size(), ' '));
  return b;
}

float CurrentFrom(uint8_t whole, uint8_t hundredths) {
  // 2 and 50 give 2.5.
  return static_cast<float>(whole + hundredths / 100.0);
}

}  // namespace

int DriveFamilyCode(int model, float hubFirmware) {
  // The negated comparison also sends a NaN firmware to 1.
  if (!(hubFirmware >= 1.10f)) return 1;
  if (IsDspServo(model)) return 3;
  if (IsTolmModel(model) || IsDrunModel(model)) return 1;
  if (IsQuonModel(model)) return 5;
  return 0;
}

QByteArray CurrentBytes(float amps) {
  double x = amps;
  if (!(x > 0)) x = 0;  // also NaN
  double whole = std::floor(x);
  int64_t hundredths = RoundHalfEven((x - whole) * 100.0);
  // A current above 255 A goes out as 255 and 0.
  if (whole > 255) {
    whole = 255;
    hundredths = 0;
  }
  QByteArray b;
  b.append(static_cast<char>(static_cast<int>(whole)));
  b.append(static_cast<char>(hundredths));
  return b;
}

int64_t UnitSpeedRatio(const AxisConfig& c, int axis) {
  const int32_t spr = StepsPerRev(c, axis);
  // 4000 steps per unit at 200 steps per revolution gives 4000 × 40 / 200 = 800; the clamp keeps
  // the result within three bytes.
  const int64_t ratio = spr > 0 ? RoundHalfEven(c.StepsPerUnit[axis] * 40.0 / spr) : 0;
  return std::clamp<int64_t>(ratio, 0, kMaxStepsPerUnit);
}

AxisBlock SysString(AppState& st) {
  AxisConfig& c = st.Axes;
  AxisBlock block;
  block.reserve(kAxisBlockSize);
  for (int i = 0; i < kAxisCount; ++i) {
    const int model = c.DriveModel[i];
    AxisRecord r;
    // DSP servos send their continuous current; every other model sends MotorCurrent.
    r += CurrentBytes(IsServoModel(model) && IsDspServo(model) ? c.ServoContCurrent[i] : c.MotorCurrent[i]);
    // Servo models always send code 16, for which AxisBlockValid requires a custom resolution
    // other than 0.
    r.append(static_cast<char>(IsServoModel(model) ? kMaxSprCode : std::clamp<int>(c.SprCode[i], 0, 255)));
    r += LimChar(c.LimitMode[i]).toLatin1();
    r.append(static_cast<char>(std::clamp(model, 0, 255)));
    r += ToBytes2NZ(c.CustomSpr[i]);
    r.append(static_cast<char>(DriveFamilyCode(model, st.HubFirmware)));
    r += ToBytes3(c.StepsPerUnit[i]);
    const QByteArray unit = c.UnitName[i].left(kUnitNameMax).toLatin1();
    // The length counts the name's bytes after cutting and before the blanks, so the reader can
    // tell the name from the padding.
    r.append(static_cast<char>(unit.size()));
    r += Field(c.UnitName[i], kUnitNameMax);
    r += Field(c.AxisName[i], kAxisNameMax);
    r += ToBytes3(UnitSpeedRatio(c, i));
    // These models have their peak current overwritten in the configuration before it is sent;
    // other models send the stored value.
    if (IsTolmModel(model) || IsDrunModel(model))
      c.ServoPeakCurrent[i] = c.MotorCurrent[i] / 2;
    else if (IsQuonModel(model))
      c.ServoPeakCurrent[i] = c.IdleCurrent[i];
    r += CurrentBytes(c.ServoPeakCurrent[i]);
    r += IsQuonModel(model) ? CurrentBytes(c.AccelCurrent[i]) : QByteArray(2, '\0');
    // Axis 3 sends the limit list index clamped to 0..2, and axis 4 sends the branch line minus
    // one (a box showing 5 sends 4); the other axes send 0.
    int last = 0;
    switch (i) {
      case 0: last = IsSet(st.ProgUsesMMI) ? 1 : 0; break;
      case 2:
        last = (IsSet(c.UnitsSame) ? 1 : 0) | (IsSet(c.LimitsSame) ? 2 : 0) | (IsSet(c.SysFlag3) ? 4 : 0);
        break;
      case 3: last = std::clamp<int>(st.LimitListIndex, 0, 2); break;
      // The number the limit-branch box shows, even when it has not been
      // applied to the listing yet.
      case 4: last = LimitBranchValue(st.LimitBranchText) - 1; break;
      default: break;
    }
    r.append(static_cast<char>(last));
    block += r;
  }
  return block;
}

bool AxisBlockValid(const AxisBlock& block, QString* why) {
  auto fail = [why](int axis, const QString& what) {
    if (why) *why = QStringLiteral("axis %1: %2").arg(axis + 1).arg(what);
    return false;
  };
  if (block.size() < kAxisBlockSize) {
    if (why) *why = QStringLiteral("the axis block is incomplete");
    return false;
  }
  for (int i = 0; i < kAxisCount; ++i) {
    const QByteArray r = block.mid(i * kAxisRecordSize, kAxisRecordSize);
    const int spr = At(r, 2);
    if (spr > kMaxSprCode) return fail(i, QStringLiteral("resolution code %1").arg(spr));
    // With code 16, a custom resolution of 0 would leave the axis without steps per revolution.
    if (spr == kMaxSprCode && At(r, 5) * 256 + At(r, 6) == 0)
      return fail(i, QStringLiteral("custom resolution 0"));
    if (At(r, 4) > kMaxModelCode) return fail(i, QStringLiteral("drive model %1").arg(At(r, 4)));
    const int32_t spu = FromBytes3(At(r, 8), At(r, 9), At(r, 10));
    if (spu < 1) return fail(i, QStringLiteral("steps per unit %1").arg(spu));
    if (At(r, 11) > kUnitNameMax) return fail(i, QStringLiteral("unit name length %1").arg(At(r, 11)));
    // CurrentBytes can produce 100 hundredths, so 100 is the largest value accepted.
    for (int p : {1, 28, 30})
      if (At(r, p) > 100) return fail(i, QStringLiteral("current hundredths %1").arg(At(r, p)));
  }
  // Checked after the loop: axis 4's byte is a line number minus one, so it must be below
  // kLineCount.
  if (At(block, 3 * kAxisRecordSize + 31) > 2)
    return fail(3, QStringLiteral("limit setting %1").arg(At(block, 3 * kAxisRecordSize + 31)));
  if (At(block, 4 * kAxisRecordSize + 31) >= kLineCount)
    return fail(4, QStringLiteral("limit branch line %1").arg(At(block, 4 * kAxisRecordSize + 31) + 1));
  return true;
}

void ReadAxisBlock(const AxisBlock& block, AppState& st) {
  AxisConfig& c = st.Axes;
  for (int i = 0; i < kAxisCount; ++i) {
    const QByteArray r = block.mid(i * kAxisRecordSize, kAxisRecordSize);
    const float current = CurrentFrom(At(r, 0), At(r, 1));
    // The one current fills the motor, continuous and run currents alike.
    c.MotorCurrent[i] = c.ServoContCurrent[i] = c.RunCurrent[i] = current;
    c.SprCode[i] = At(r, 2);
    c.LimitMode[i] = LimDecode(QString(QChar(At(r, 3))));
    c.DriveModel[i] = At(r, 4);
    // A hub that never had a custom resolution holds 0 there; an unused 0
    // would make a saved program unreadable, so the earlier value stays.
    if (const int32_t custom = FromBytes2(At(r, 5), At(r, 6)); custom > 0) c.CustomSpr[i] = custom;
    c.StepsPerUnit[i] = FromBytes3(At(r, 8), At(r, 9), At(r, 10));
    const int n = std::min<int>(At(r, 11), kUnitNameMax);
    c.UnitName[i] = QString::fromLatin1(r.mid(12, n));
    // UseUnits is always set, whatever the block holds.
    c.UseUnits[i] = kTrue;
    QString name = QString::fromLatin1(r.mid(16, kAxisNameMax));
    while (name.endsWith(u' ')) name.chop(1);
    c.AxisName[i] = name;
    c.ServoPeakCurrent[i] = c.IdleCurrent[i] = CurrentFrom(At(r, 27), At(r, 28));
    c.AccelCurrent[i] = CurrentFrom(At(r, 29), At(r, 30));
    const uint8_t last = At(r, 31);
    if (i == 2) {
      c.UnitsSame = ToFlag(last & 1);
      c.LimitsSame = ToFlag(last & 2);
      c.SysFlag3 = ToFlag(last & 4);
    } else if (i == 3) {
      st.LimitListIndex = last;
    } else if (i == 4) {
      st.LimitBranchLine = static_cast<int16_t>(last + 1);
      st.LimitBranchText = IntText(last + 1);
    }
  }
}

}  // namespace kav
