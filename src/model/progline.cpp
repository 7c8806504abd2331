/*
 * Gives a program line the field values of an empty program, and checks or rewrites message text
 * so a program file can store it. ResetLineFields writes into the line in place, and the fields it
 * does not assign keep their values.
 */
#include "model/progline.h"

namespace kav {

// GotoLine, Direction, Axis, JogAxisLR, CounterNum, MotorOn, the X masks and the servo gains are
// not assigned here.
void ResetLineFields(ProgLine& l) {
  l.InstType = kNone;
  l.FeedDist = 20000;
  l.FeedDist2 = 10000;
  l.SafetyLimitDist = 10000;
  l.FeedSpeed = 3.0f;
  l.FeedSpeed2 = 0.5f;
  l.ReturnSpeed = 3.0f;
  l.AccelRate = 100;
  l.DecelRate = 100;
  l.IOcond = 1;
  l.Duration = 10;
  l.IOnum = 0;
  l.RepeatCount = 10;
  l.MsgText.clear();
  l.SubType = 3;
  l.EntryScale = 1;
  l.HiLimit = 50;
  l.HiLimitFrac = 0;
  l.LoLimit = 1;
  l.LoLimitFrac = 0;
  l.MMIVar = 0;
  l.MMISpeedVar = 25;
  l.MMIDist2Var = 1;
  l.MMISpeed2Var = 26;
  l.DistFromMMI = kFalse;
  l.SpeedFromMMI = kFalse;
  l.Dist2FromMMI = kFalse;
  l.Speed2FromMMI = kFalse;
  l.UseMMI = kFalse;
  l.Line1SpaceEaten = kFalse;
  l.Line1Padded = kFalse;
  l.Line2SpaceEaten = kFalse;
  l.Line2Padded = kFalse;
  l.Line3SpaceEaten = kFalse;
  l.Line3Padded = kFalse;
  l.SpareFlag1 = kTrue;
  l.LevelMask = 0;
  l.CareMask = 0;
  l.AndInputs = kTrue;
  l.Amps = 1.0f;
  l.IdleCurrentCode = 0;
  for (int k = 1; k <= 4; ++k) {
    l.MenuUsed[k] = kTrue;
    l.MenuUsed[k + 4] = kFalse;
    l.MenuLine[k] = static_cast<int16_t>(10 * k - 1);
    l.MenuLine[k + 4] = static_cast<int16_t>(10 * (k + 4) - 1);
  }
  l.JogAxisUD = 1;
  l.ProceedAtOnce = kFalse;
  l.JogSpeed = 1.0f;
  l.JogSpeedLR = 1.0f;
  l.JogSpeedUD = 1.0f;
  l.JogAccel = 100;
  l.JogAccelLR = 100;
  l.JogAccelUD = 100;
  l.JogActive = kFalse;
  l.JogActiveLR = kFalse;
  l.JogActiveUD = kFalse;
  l.WaitThisMove = kFalse;
}

QString MakeQuotesSingle(const QString& text) {
  QString out = text;
  out.replace(u'"', u'\'');
  return out;
}

bool FileKeepsText(const QString& text, QChar* bad) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // Tab and NUL are refused like any code below 32; only CR and LF pass. The loop returns at the
    // first refused character, and `bad` is written only when it is non-null.
    if (u == u'"' || (u < 32 && u != u'\r' && u != u'\n')) {
      if (bad) *bad = c;
      return false;
    }
  }
  return true;
}

}  // namespace kav
