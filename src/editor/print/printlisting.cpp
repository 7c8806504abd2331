// Items, the pieces every instruction text shares, the header, the hardware
// section and the listing loop of the printed program listing.
#include <cmath>

#include "editor/print/printfields.h"
#include "editor/print/printtext.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"
#include "model/version.h"

namespace kav {

using namespace printfields;

// ---- Items -----------------------------------------------------------------

QString GeneralNumber(double value, int significant) {
  // NaN and infinities are spelled out here, before any formatting.
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (value == 0) return QStringLiteral("0");  // also -0
  QString s = QString::number(value, 'g', significant);
  // The 'g' form turns a whole number with more digits than `significant`
  // into an exponent; a count or a distance reads better in full.
  if (s.contains(QLatin1Char('e')) && std::fabs(value) < 1e15 && value == std::trunc(value)) {
    s = QString::number(value, 'f', 0);
  }
  return s;
}

QString NumItem(double value, int significant) {
  const QString s = GeneralNumber(value, significant);
  // A leading blank stands where a minus sign would be and a trailing blank separates the next
  // word: 5 gives blank, 5, blank, while -5 gives -5 and a blank.
  if (s.startsWith(QLatin1Char('-'))) return s + QLatin1Char(' ');
  return QLatin1Char(' ') + s + QLatin1Char(' ');
}

// A count of zero or below gives an empty string.
QString Blanks(int count) { return QString(count > 0 ? count : 0, QLatin1Char(' ')); }

// ---- Shared pieces -----------------------------------------------------------

QString PrintNumber(int line) { return NumItem(line + 1); }

int PrintPad(int line) {
  const int number = line + 1;
  if (number < 10) return 2;
  if (number < 100) return 1;
  return 0;
}

QString PrintLead(int line, int indent) { return Blanks(indent + PrintPad(line)); }

// Continuation lines start 10 columns past the first line's text.
QString PrintContLead(int line, int indent) { return Blanks(indent + PrintPad(line) + 10); }

QString PrintAxis(const AppState& st, int line) {
  return AxisNameOf(st, Rec(st, line).Axis) + QStringLiteral(": ");
}

QString PrintDist(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  // With DistFromMMI set, the MMI variable's name replaces the stored distance.
  if (IsSet(r.DistFromMMI)) {
    return QStringLiteral("distance = MMI(") + VarName(st, r.MMIVar) + QLatin1Char(')');
  }
  return DistanceText(st, r.Axis, r.FeedDist);
}

QString PrintSpeed(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  if (IsSet(r.SpeedFromMMI)) {
    return QStringLiteral(", V = MMI(") + VarName(st, r.MMISpeedVar) + QLatin1Char(')');
  }
  // Speeds are stored in rev/sec; with units on, RevsToUserUnits converts them and the unit's
  // first letter plus ps follows.
  if (UsesUnits(st, r.Axis)) {
    return QStringLiteral(", ") +
           FormatPattern(RevsToUserUnits(r.FeedSpeed, st.Axes, r.Axis), QStringLiteral("#.0#")) +
           QLatin1Char(' ') + UnitPerSecond(st, r.Axis);
  }
  return QStringLiteral(", V=") + FormatPattern(r.FeedSpeed, QStringLiteral("#0.000#")) +
         QStringLiteral(" rev/sec");
}

namespace {

QString RampText(const AppState& st, int axis, int32_t rate) {
  QString unit = UsesUnits(st, axis) ? QLatin1Char(' ') + UnitNameOf(st, axis) + QStringLiteral("/s/s")
                                     : QStringLiteral(" rev/s/s");
  return FormatAccel(rate, st.Axes, axis) + unit;
}

}  // namespace

QString PrintAccel(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  return QStringLiteral(", A=") + RampText(st, r.Axis, r.AccelRate);
}

QString PrintDecel(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  return QStringLiteral(", D=") + RampText(st, r.Axis, r.DecelRate);
}

QString PrintDir(const AppState& st, int line) {
  // Direction 0 reads cw; any other value reads ccw.
  return Rec(st, line).Direction == 0 ? QStringLiteral("(cw) ") : QStringLiteral("(ccw) ");
}

QString PrintCond(const AppState& st, int line) {
  switch (Rec(st, line).IOcond) {
    case 0: return QStringLiteral(" high");
    case 1: return QStringLiteral(" low");
    case 2: return QStringLiteral(" rising edge");
    case 3: return QStringLiteral(" falling edge");
    // An IOcond outside 0..3 adds nothing.
    default: return QString();
  }
}

// ---- Dispatch ------------------------------------------------------------------

QStringList PrintLine(const AppState& st, int line, int indent) {
  // A line outside the program prints nothing.
  if (line < 0 || line >= kLineCount) return {};
  switch (Rec(st, line).InstType) {
    case kFeedLength:
    case kFeedReturn:
    case kFeedSensor:
    case kFeedSensorReturn:
    case kSeekHome:
    case kFeedPosition:
    case kFeedSetOutput:
    case kFeedLengthSpeedChange:
    case kFeedSensorSafety:
    case kStartStop:
      return PrintMoveLines(st, line, indent);
    default:
      // Empty lines, 26 and unknown codes give no lines there.
      return PrintOtherLines(st, line, indent);
  }
}

// ---- Header, hardware section, listing ---------------------------------------------

QStringList PrintHeader(const QString& fileName) {
  return {
      QStringLiteral("Ombrix Hub Program Listing"),
      QString(),
      QStringLiteral("Programming Software Version: ") + VersionText(),
      QStringLiteral("Filename:  ") + (fileName.isEmpty() ? QStringLiteral("untitled") : fileName),
      QStringLiteral("Hardware:  "),
  };
}

QString PrintHardwareLine(const AppState& st, int axis) {
  const AxisConfig& c = st.Axes;
  const auto a = static_cast<size_t>(axis);
  // Axes are numbered from 1 in print.
  QString s = QStringLiteral("  Axis ") + NumItem(axis + 1);
  s += QLatin1Char('(') + c.AxisName[a] + QStringLiteral("):  ");
  s += DriveModelName(c.DriveModel[a]) + QStringLiteral(", ");
  s += NumItem(StepsPerRev(c, axis)) + QStringLiteral("steps/rev, ");
  // Up to 7 significant digits for the motor current.
  s += NumItem(c.MotorCurrent[a], 7) + QStringLiteral("A. ");
  s += QStringLiteral("Units:  ");
  if (IsSet(c.UseUnits[a])) {
    s += c.UnitName[a] + QStringLiteral(" (") + IntText(c.StepsPerUnit[a]) +
         QStringLiteral(" steps/") + c.UnitName[a] + QStringLiteral(").  ");
  } else {
    s += QStringLiteral("steps.  ");
  }
  s += QStringLiteral("Limits: ");
  switch (c.LimitMode[a]) {
    case 0: s += QStringLiteral("closed."); break;
    case 1: s += QStringLiteral("open."); break;
    case 2: s += QStringLiteral("not used."); break;
    // Any other LimitMode leaves the text ending at Limits:.
    default: break;
  }
  return s;
}

QStringList PrintHardware(const AppState& st) {
  QStringList out;
  // At most 8 axes are listed, and an axis whose DriveModel is 0 is skipped.
  const int count = std::min<int>(AxisCount(st), 8);
  for (int axis = 0; axis < count; ++axis) {
    if (st.Axes.DriveModel[static_cast<size_t>(axis)] != 0) out << PrintHardwareLine(st, axis);
  }
  return out;
}

QStringList PrintListing(const AppState& st, const QString& fileName) {
  QStringList out = PrintHeader(fileName);
  out << PrintHardware(st);
  int16_t indent = 0;
  for (int line = 0; line < kLineCount; ++line) {
    const int16_t type = Rec(st, line).InstType;
    if (type == kEndRepeat && indent >= 2) indent -= 2;
    out << PrintLine(st, line, indent);
    if (type == kRepeat) indent += 2;
  }
  return out;
}

}  // namespace kav
