// Printed texts of the move lines: Feed to Length (with and without a change
// of speed), Feed & Return, Feed to Sensor (with and without a safety
// limit), Feed to Sensor & Return, Seek Home, Feed to Position, Feed & Set
// Output and Start / Stop.
#include "editor/print/printfields.h"
#include "editor/print/printtext.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

using namespace printfields;

namespace {

// The 1-based number item, then the indent plus the padding that lines texts up across number
// widths.
QString Start(int line, int indent) { return PrintNumber(line) + PrintLead(line, indent); }

QString SpeedPattern(double v) { return FormatPattern(v, QStringLiteral("#0.000#")); }

// Axis name, instruction, direction, distance and motion profile.
QString MoveHead(const AppState& st, int line, int indent, const QString& what) {
  // Each piece brings its own leading comma or blank, so they are joined without separators.
  return Start(line, indent) + PrintAxis(st, line) + what + PrintDir(st, line) +
         PrintDist(st, line) + PrintSpeed(st, line) + PrintAccel(st, line) + PrintDecel(st, line);
}

QString ReturnDelay(const ProgLine& r) {
  // Duration counts hundredths of a second here: 150 prints as 1.5 between blanks.
  return QStringLiteral(", Return delay=") + NumItem(r.Duration / 100.0);
}

// Second line of a Feed to Sensor: the sensor and its condition.
QString SensorLine(const AppState& st, int line, int indent) {
  const ProgLine& r = Rec(st, line);
  QString s = PrintContLead(line, indent);
  // IOnum 8 stands for the encoder index here; any other value is an input named through
  // InputNameOf.
  if (r.IOnum == 8) {
    s += QStringLiteral("To encoder index ");
  } else {
    s += QStringLiteral("To input ") + InputNameOf(st, r.IOnum, r.Axis);
  }
  return s + PrintCond(st, line);
}

QStringList StartStopLines(const AppState& st, int line, int indent) {
  const ProgLine& r = Rec(st, line);
  const QString head = Start(line, indent);
  // SubType 3 starts the axis in its direction with speed and acceleration, 2 stops the axis, 1
  // changes its speed, and any other value stops all motion without naming an axis.
  switch (r.SubType) {
    case 3:
      return {head + PrintAxis(st, line) +
              (r.Direction == 0 ? QStringLiteral("Start cw") : QStringLiteral("Start ccw")) +
              PrintSpeed(st, line) + PrintAccel(st, line)};
    case 2:
      return {head + PrintAxis(st, line) + QStringLiteral("Stop")};
    case 1:
      return {head + PrintAxis(st, line) + QStringLiteral("Change speed to") + PrintSpeed(st, line)};
    default:
      return {head + QStringLiteral("Stop all motion")};
  }
}

}  // namespace

// ---- Pieces of the two-line texts ------------------------------------------------

QString PrintFirstSpeed(const AppState& st, int line) {
  // Same three cases as PrintSpeed, but closes with a full stop, since the second speed's text
  // follows on the same line.
  const ProgLine& r = Rec(st, line);
  if (IsSet(r.SpeedFromMMI)) {
    return QStringLiteral(",  V = MMI(") + VarName(st, r.MMISpeedVar) + QStringLiteral(").");
  }
  if (UsesUnits(st, r.Axis)) {
    return QStringLiteral(", ") +
           FormatPattern(RevsToUserUnits(r.FeedSpeed, st.Axes, r.Axis), QStringLiteral("#.0#")) +
           QLatin1Char(' ') + UnitPerSecond(st, r.Axis) + QLatin1Char('.');
  }
  return QStringLiteral(", V=") + SpeedPattern(r.FeedSpeed) + QStringLiteral(" rev/sec.");
}

QString PrintSecondSpeed(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  // Reads the second speed's fields (Speed2FromMMI, MMISpeed2Var, FeedSpeed2) with the same three
  // cases as the first speed.
  if (IsSet(r.Speed2FromMMI)) {
    return QStringLiteral("  Change to MMI(") + VarName(st, r.MMISpeed2Var) + QLatin1Char(')');
  }
  if (UsesUnits(st, r.Axis)) {
    return QStringLiteral("  Change to ") +
           FormatPattern(RevsToUserUnits(r.FeedSpeed2, st.Axes, r.Axis), QStringLiteral("#.0#")) +
           QLatin1Char(' ') + UnitPerSecond(st, r.Axis);
  }
  return QStringLiteral("  Change to ") + SpeedPattern(r.FeedSpeed2) + QStringLiteral(" rev/sec");
}

QString PrintSecondDist(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  // Both forms end with a full stop; the stored form prints steps or units through DistanceText.
  if (IsSet(r.Dist2FromMMI)) {
    return QStringLiteral("at MMI(") + VarName(st, r.MMIDist2Var) + QStringLiteral(").");
  }
  return QStringLiteral(" at ") + DistanceText(st, r.Axis, r.FeedDist2) + QLatin1Char('.');
}

// Unlike PrintAccel there is no leading comma, since this piece opens the ramp line.
QString PrintRampAccel(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  return QStringLiteral("A=") + FormatAccel(r.AccelRate, st.Axes, r.Axis) +
         (UsesUnits(st, r.Axis) ? QLatin1Char(' ') + UnitNameOf(st, r.Axis) + QStringLiteral("/s/s")
                                : QStringLiteral(" rev/s/s"));
}

QString PrintRampDecel(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  // Ends with a full stop, closing the ramp line.
  return QStringLiteral(", D=") + FormatAccel(r.DecelRate, st.Axes, r.Axis) +
         (UsesUnits(st, r.Axis) ? QLatin1Char(' ') + UnitNameOf(st, r.Axis) + QStringLiteral("/s/s.")
                                : QStringLiteral(" rev/s/s."));
}

QString PrintOutput(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  QString s;
  // Above 127 the Y number counts from 128, so 130 prints Y3; on a W or J drive IOnum 0 prints Y1;
  // otherwise IOnum 0 prints 1.
  if (r.IOnum > 127) {
    s = QStringLiteral("  Set Output Y") + IntText(r.IOnum - 127);
  } else if (NamesOutputsY(st, r.Axis)) {
    s = QStringLiteral("  Set Output Y") + IntText(r.IOnum + 1);
  } else {
    s = QStringLiteral("  Set Output ") + IntText(r.IOnum + 1);
  }
  // Duration counts 2-ms units here.
  const QString pulse = IntText(2 * static_cast<int64_t>(r.Duration)) + QStringLiteral(" msec");
  // The pulse text is used only for codes 2 and 3, e.g. Duration 250 gives low pulse 500 msec;
  // codes outside 0..3 add no state.
  switch (r.IOcond) {
    case 0: s += QStringLiteral(" high"); break;
    case 1: s += QStringLiteral(" low"); break;
    case 2: s += QStringLiteral(" high pulse ") + pulse; break;
    case 3: s += QStringLiteral(" low pulse ") + pulse; break;
    default: break;
  }
  // With Speed2FromMMI set the output switches during the move, at the
  // second distance.
  s += IsSet(r.Speed2FromMMI) ? PrintSecondDist(st, line) : QStringLiteral(" at end of move.");
  return s;
}

// ---- Two-line texts ------------------------------------------------------------------

namespace {

QString TwoLineHead(const AppState& st, int line, int lead) {
  // lead already holds indent plus padding, so this lines up with Start(); both two-line texts
  // open as Feed to Length.
  return NumItem(line + 1) + Blanks(lead) + PrintAxis(st, line) + QStringLiteral("Feed to Length") +
         PrintDir(st, line) + PrintDist(st, line) + PrintFirstSpeed(st, line);
}

QString RampLine(const AppState& st, int line, int lead) {
  // The ramp line sits 10 columns past the first line's text, like other continuation lines.
  return Blanks(lead + 10) + PrintRampAccel(st, line) + PrintRampDecel(st, line);
}

}  // namespace

QStringList PrintTwoSpeedText(const AppState& st, int line, int lead) {
  // First line: the head, then the second speed and where it takes effect; second line: the ramps.
  return {TwoLineHead(st, line, lead) + PrintSecondSpeed(st, line) + PrintSecondDist(st, line),
          RampLine(st, line, lead)};
}

QStringList PrintFeedOutText(const AppState& st, int line, int lead) {
  // First line: the head and the output that is switched; second line: the ramps.
  return {TwoLineHead(st, line, lead) + PrintOutput(st, line), RampLine(st, line, lead)};
}

// ---- The move lines ----------------------------------------------------------------------

QStringList PrintMoveLines(const AppState& st, int line, int indent) {
  const ProgLine& r = Rec(st, line);
  // The two-line texts take the indent and the padding already combined.
  const int lead = indent + PrintPad(line);
  switch (r.InstType) {
    case kFeedLength:
      return {MoveHead(st, line, indent, QStringLiteral("Feed to Length"))};
    case kFeedReturn:
      // The return speed is printed in rev/sec even when the axis uses units.
      return {MoveHead(st, line, indent, QStringLiteral("Feed & Return")),
              PrintContLead(line, indent) + QStringLiteral("Return speed=") +
                  SpeedPattern(r.ReturnSpeed) + QStringLiteral(" rev/sec") + ReturnDelay(r) +
                  QStringLiteral(" sec")};
    case kFeedSensor:
      return {MoveHead(st, line, indent, QStringLiteral("Feed to Sensor")),
              SensorLine(st, line, indent)};
    case kFeedSensorSafety:
      // Adds a third line with the safety-limit distance and the 1-based line to jump to.
      return {MoveHead(st, line, indent, QStringLiteral("Feed to Sensor")),
              SensorLine(st, line, indent),
              PrintContLead(line, indent) +
                  QStringLiteral("If move distance exceeds safety limit of ") +
                  DistanceText(st, r.Axis, r.SafetyLimitDist) +
                  QStringLiteral(" stop motor and go to line") + NumItem(r.GotoLine + 1)};
    case kFeedSensorReturn:
      // A single continuation line carries both the return and the sensor.
      return {MoveHead(st, line, indent, QStringLiteral("Feed to Sensor & Return")),
              PrintContLead(line, indent) + QStringLiteral("Return speed=") +
                  SpeedPattern(r.ReturnSpeed) + QStringLiteral("rev/sec") + ReturnDelay(r) +
                  QStringLiteral(" sec.") + QStringLiteral("  To input ") +
                  InputNameOf(st, r.IOnum, r.Axis) + PrintCond(st, line)};
    case kSeekHome: {
      // The sensor line starts at a fixed column, whatever the indentation.
      QString sensor = Blanks(20);
      // Here IOnum 6 stands for the encoder index.
      sensor += r.IOnum == 6 ? QStringLiteral("To encoder index ")
                             : QStringLiteral("To input ") + InputNameOf(st, r.IOnum, r.Axis);
      return {Start(line, indent) + PrintAxis(st, line) + QStringLiteral("Seek Home") +
                  PrintDir(st, line) + PrintSpeed(st, line) + PrintAccel(st, line) +
                  PrintDecel(st, line),
              sensor + PrintCond(st, line)};
    }
    case kFeedPosition:
      // Direction 1 puts a minus sign before the distance; an absolute position prints no cw or
      // ccw.
      return {Start(line, indent) + PrintAxis(st, line) + QStringLiteral("Feed to Abs Position ") +
              (r.Direction == 1 ? QStringLiteral("-") : QString()) + PrintDist(st, line) +
              PrintSpeed(st, line) + PrintAccel(st, line) + PrintDecel(st, line)};
    case kFeedSetOutput:
      return PrintFeedOutText(st, line, lead);
    case kFeedLengthSpeedChange:
      return PrintTwoSpeedText(st, line, lead);
    case kStartStop:
      return StartStopLines(st, line, indent);
    default:
      // Other types give no lines; PrintLine sends only the move types here.
      return {};
  }
}

}  // namespace kav
