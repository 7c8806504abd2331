/*
 * Sets the default drive configuration of axes 0..7 and converts an axis limit mode to and from
 * its one-character axis-block code.
 */
#include "model/axisconfig.h"

namespace kav {

void InitHardware(AxisConfig& c) {
  for (int i = 0; i < 8; ++i) {
    c.UseUnits[i] = kTrue;
    c.StepsPerUnit[i] = 20000;
    c.UnitName[i] = QStringLiteral("rev");
    c.MotorCurrent[i] = 1.0f;
    c.IdleCode[i] = 2;
    c.ServoContCurrent[i] = 1.0f;
    c.ServoPeakCurrent[i] = 2.0f;
    c.RunCurrent[i] = 3.0f;
    c.AccelCurrent[i] = 5.0f;
    c.IdleCurrent[i] = 1.0f;
    c.SprCode[i] = 8;
    c.CustomSpr[i] = 8000;
    c.LimitMode[i] = 0;
    c.AxisName[i] = QStringLiteral("Axis ") + QString::number(i + 1);
  }
  // Default drive model per axis, in axis order; axis 6 also gets its own steps per unit,
  // replacing the shared value set in the loop.
  static constexpr int16_t kModels[8] = {1, 4, 3, 2, 5, 7, 8, 0};
  for (int i = 0; i < 8; ++i) c.DriveModel[i] = kModels[i];
  c.StepsPerUnit[6] = 8000;
  c.UnitsSame = kFalse;
  c.LimitsSame = kTrue;
}

// Modes 0 and 1 have their own codes; any other mode, negative ones included, becomes "3", which
// LimDecode reads back as 2, so only modes 0..2 survive a round trip.
QString LimChar(int mode) {
  switch (mode) {
    case 0: return QStringLiteral("5");
    case 1: return QStringLiteral("6");
    default: return QStringLiteral("3");
  }
}

int16_t LimDecode(const QString& code) {
  if (code == u"5") return 0;
  if (code == u"6") return 1;
  return 2;
}

}  // namespace kav
