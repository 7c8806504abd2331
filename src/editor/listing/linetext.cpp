/*
 * Builds the text shown for each program row in the listing. LineText takes the row's record and
 * wraps it in a TextPieces, which looks up the row's axis settings once. It then assembles one
 * phrase per instruction type from shared pieces: axis name, direction, distance, speed, input and
 * output names, and target line. Multi-input instructions go through MultiText, which collects the
 * checked inputs into a high list and a low list. Only MMI prompts return the RowText flag set,
 * and types without text return no value. The free helpers format wait times, input names and
 * comment text, and CutToWidth shortens a text to a width.
 */
#include "editor/listing/linetext.h"

#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

namespace {

// The axis settings a row text reads; an axis outside the configured slots
// reads as an unnamed axis without units.
struct AxisInfo {
  QString name;
  // When false, distances read in steps and speeds in rps.
  bool useUnits = false;
  int32_t stepsPerUnit = 0;
  QString unitName;
  int16_t model = 0;
};

AxisInfo AxisOf(const AxisConfig& cfg, int axis) {
  // An axis outside the slots gets the defaults: empty name, no units, model 0.
  if (axis < 0 || axis >= kAxisSlots) return {};
  return {cfg.AxisName[axis], IsSet(cfg.UseUnits[axis]), cfg.StepsPerUnit[axis],
          cfg.UnitName[axis], cfg.DriveModel[axis]};
}

QString VarName(const AppState& st, int index) {
  // A variable index out of range reads as an empty name, so the text ends right after its prefix,
  // for example "dist=".
  if (index < 0 || index >= static_cast<int>(st.MMIVarNames.size())) return QString();
  return st.MMIVarNames[index];
}

bool IsWOrJ(int model) { return IsCorvaW(model) || IsCorvaJ(model); }

// Conditions 0 to 3 pick a word; any other value adds nothing to the row. The same holds for
// EdgeWord and BranchWord.
const char* SensorWord(int cond) {
  static const char* const kWords[] = {" high", " low", " rising", " falling"};
  return (cond >= 0 && cond <= 3) ? kWords[cond] : "";
}

const char* EdgeWord(int cond) {
  static const char* const kWords[] = {" high", " low", " rising edge", " falling edge"};
  return (cond >= 0 && cond <= 3) ? kWords[cond] : "";
}

const char* BranchWord(int cond) {
  static const char* const kWords[] = {" high, go to line ", " low, go to line ",
                                       " rising edge, go to line ",
                                       " falling edge, go to line "};
  return (cond >= 0 && cond <= 3) ? kWords[cond] : "";
}

// Builds the shared pieces of one line's text.
class TextPieces {
 public:
  // The axis settings are copied once here, so each piece reads the same AxisInfo.
  TextPieces(const AppState& st, const ProgLine& l)
      : st_(st), l_(l), ax_(AxisOf(st.Axes, l.Axis)) {}

  const QString& AxisName() const { return ax_.name; }

  QString Dist(const char* varPrefix) const {
    // A distance taken from a variable shows the prefix and the variable's name, for example
    // "dist=" followed by the name.
    if (IsSet(l_.DistFromMMI)) return QLatin1String(varPrefix) + VarName(st_, l_.MMIVar);
    if (ax_.useUnits) {
      // A zero steps-per-unit (only from a damaged file) does not divide.
      double v = ax_.stepsPerUnit != 0
                     ? static_cast<double>(l_.FeedDist) / static_cast<double>(ax_.stepsPerUnit)
                     : static_cast<double>(l_.FeedDist);
      // With 1000 steps per unit, a FeedDist of 2500 gives 2.5, formatted with "#.0#" and followed
      // by a space and the unit name.
      return FormatPattern(v, QStringLiteral("#.0#")) + u' ' + ax_.unitName;
    }
    return IntText(l_.FeedDist) + QStringLiteral(" steps");
  }

  QString UnitSuffix() const {
    // The first letter of the unit name plus "ps": a unit named "mm" gives " mps".
    if (ax_.useUnits) return u' ' + ax_.unitName.left(1) + QStringLiteral("ps");
    return QStringLiteral(" rps");
  }

  QString SpeedNumber(double revs) const {
    if (ax_.useUnits)
      return FormatPattern(RevsToUserUnits(revs, st_.Axes, l_.Axis), QStringLiteral("#.0#"));
    return FormatPattern(revs, QStringLiteral("#0"));
  }

  QString Speed() const {
    if (IsSet(l_.SpeedFromMMI)) return QStringLiteral(", spd=") + VarName(st_, l_.MMISpeedVar);
    return QStringLiteral(", ") + SpeedNumber(l_.FeedSpeed) + UnitSuffix();
  }

  QString TwoSpeeds() const {
    QString s = IsSet(l_.SpeedFromMMI) ? QStringLiteral(", spd=") + VarName(st_, l_.MMISpeedVar)
                                       : QStringLiteral(", ") + SpeedNumber(l_.FeedSpeed);
    // When the first speed is a number and the second comes from a variable, the suffix goes after
    // the first: ", 5 rps/W". When both are numbers it goes only after the second: ", 5/10 rps".
    // When both come from variables there is none: ", spd=V/W".
    if (!IsSet(l_.SpeedFromMMI) && IsSet(l_.Speed2FromMMI)) s += UnitSuffix();
    if (IsSet(l_.Speed2FromMMI))
      s += u'/' + VarName(st_, l_.MMISpeed2Var);
    else
      s += u'/' + SpeedNumber(l_.FeedSpeed2) + UnitSuffix();
    return s;
  }

  QString Direction() const {
    // Any Direction other than 0 reads as counter-clockwise.
    return l_.Direction == 0 ? QStringLiteral(":CW ") : QStringLiteral(":CCW ");
  }

  QString Input() const { return InputName(st_.Axes, l_.IOnum, l_.Axis); }

  QString Output() const {
    // Codes above 127 are counted from there: 130 gives "Y3". Below that the number is one-based,
    // with a Y for W or J drives: IOnum 0 gives "Y1" or "1".
    if (l_.IOnum > 127) return u'Y' + IntText(l_.IOnum - 127);
    if (IsWOrJ(ax_.model)) return u'Y' + IntText(l_.IOnum + 1);
    return IntText(l_.IOnum + 1);
  }

  // The caller supplies the pulse length: the feed-and-set-output row passes Duration doubled, and
  // the set-output row passes Duration as it is.
  QString OutputAction(int64_t pulseMs) const {
    switch (l_.IOcond) {
      case 0: return QStringLiteral(" high");
      case 1: return QStringLiteral(" low");
      case 2: return QStringLiteral(" high pulse ") + IntText(pulseMs) + QStringLiteral(" msec");
      case 3: return QStringLiteral(" low pulse ") + IntText(pulseMs) + QStringLiteral(" msec");
      default: return QString();
    }
  }

  // GotoLine is zero-based and shown one-based: 0 reads "1".
  QString Target() const { return IntText(l_.GotoLine + 1); }

  // A hub row (hub model index 1 with axis slot 4) shows "Hub:" and plain one-based I/O numbers
  // instead of the axis name.
  bool HubIO() const { return HubModelIndex(st_) == 1 && l_.Axis == 4; }

  QString HubNumber() const { return IntText(l_.IOnum + 1); }

 private:
  const AppState& st_;
  const ProgLine& l_;
  AxisInfo ax_;
};

QString PromptKind(const AppState& st, const ProgLine& l) {
  switch (l.SubType) {
    case 0:
    case 1:
    // Subtypes 0 to 2 name the target variable in parentheses; unknown subtypes give no prompt
    // kind.
    case 2: return u'(' + VarName(st, l.MMIVar) + QStringLiteral("): ");
    case 3: return QStringLiteral(": ");
    case 4: return QStringLiteral("(wait for enter): ");
    case 5: return QStringLiteral("(branch on yes to line ") + IntText(l.GotoLine + 1) +
                   QStringLiteral("): ");
    case 6: return QStringLiteral(" Menu: ");
    default: return QString();
  }
}

struct InputLists {
  QString high, low;
};

InputLists CollectInputs(const AppState& st, const ProgLine& l) {
  InputLists out;
  auto add = [](QString& list, const QString& name) {
    if (!list.isEmpty()) list += u',';
    list += name;
  };
  // Bit k of CareMask selects input k, and bit k of XCareMask selects input k+8; the matching
  // level bit puts each one in the high or low list. For example, CareMask 0b101 with LevelMask
  // 0b001 gives input 0 high and input 2 low, shown as "1" and "3" on a drive that is not W or J.
  for (int k = 0; k < 8; ++k) {
    if (l.CareMask & (1 << k))
      add((l.LevelMask & (1 << k)) ? out.high : out.low, InputName(st.Axes, k, l.Axis));
    if (l.XCareMask & (1 << k))
      add((l.XLevelMask & (1 << k)) ? out.high : out.low, InputName(st.Axes, k + 8, l.Axis));
  }
  return out;
}

QString MultiText(const AppState& st, int line, bool isIf) {
  if (line < 0 || line >= kRecordCount) return QString();
  const ProgLine& l = st.Prog[line];
  TextPieces p(st, l);
  InputLists lists = CollectInputs(st, l);
  // A row with no input selected shows the "Illegal" text instead of an empty condition.
  if (lists.high.isEmpty() && lists.low.isEmpty())
    return isIf ? QStringLiteral("Illegal Multi-If Input") : QStringLiteral("Illegal Multi-Wait Input");
  QString prefix = p.HubIO() ? (isIf ? QStringLiteral("Hub:If input ") : QStringLiteral("Hub:Wait input "))
                             : p.AxisName() + (isIf ? QStringLiteral(":If input ")
                                                    : QStringLiteral(":Wait input "));
  QString join = IsSet(l.AndInputs) ? QStringLiteral(" high and ") : QStringLiteral(" high or ");
  QString text;
  // The join word appears only when both lists are filled; for axis "X", high "1", low "3",
  // AndInputs set and GotoLine 4, an If row reads "X:If input 1 high and 3 low goto 5".
  if (!lists.high.isEmpty() && !lists.low.isEmpty())
    text = prefix + lists.high + join + lists.low + QStringLiteral(" low");
  else if (!lists.high.isEmpty())
    text = prefix + lists.high + QStringLiteral(" high");
  else
    text = prefix + lists.low + QStringLiteral(" low");
  if (isIf) text += QStringLiteral(" goto ") + p.Target();
  return text;
}

}  // namespace

QString InputName(const AxisConfig& cfg, int code, int axis) {
  // Codes from 128 read X from 0 (130 gives "X2"). Codes 8 to 127 read X from 0 after subtracting
  // 8 (10 gives "X2"). Codes 0 to 7 are one-based, with an X only for W or J drives; an axis out
  // of range counts as model 0.
  if (code >= 128) return u'X' + IntText(code - 128);
  if (code < 8) {
    int model = (axis >= 0 && axis < kAxisSlots) ? cfg.DriveModel[axis] : 0;
    return IsWOrJ(model) ? u'X' + IntText(code + 1) : IntText(code + 1);
  }
  return u'X' + IntText(code - 8);
}

QString InputName(const AppState& st, int code, int axis) { return InputName(st.Axes, code, axis); }

// Codes 0 to 3 only; any other code gives an empty string.
QString IdlePercentText(int code) {
  switch (code) {
    case 0: return QStringLiteral("0%");
    case 1: return QStringLiteral("25%");
    case 2: return QStringLiteral("50%");
    case 3: return QStringLiteral("100%");
    default: return QString();
  }
}

// In Qt widget text, & marks a shortcut, so each & is doubled to show a literal ampersand.
QString DoubleAmps(const QString& text) {
  QString out = text;
  out.replace(u'&', QStringLiteral("&&"));
  return out;
}

QString WaitSecondsText(int32_t hundredths) {
  // Widened to 64 bits so that negating the smallest int32 cannot overflow.
  int64_t v = hundredths;
  const bool negative = v < 0;
  if (negative) v = -v;
  QString text = negative ? QStringLiteral("-") : QString();
  text += IntText(v / 100);
  int64_t frac = v % 100;
  // Hundredths become seconds with trailing zeros dropped: 300 gives "3", 250 gives "2.5", 105
  // gives "1.05", and -250 gives "-2.5".
  if (frac != 0) {
    text += u'.';
    text += QChar(u'0' + static_cast<char16_t>(frac / 10));
    if (frac % 10 != 0) text += QChar(u'0' + static_cast<char16_t>(frac % 10));
  }
  return text;
}

QString MultiIfText(const AppState& st, int line) { return MultiText(st, line, true); }
QString MultiWaitText(const AppState& st, int line) { return MultiText(st, line, false); }

std::optional<RowText> LineText(const AppState& st, int line) {
  // Out-of-range lines produce no value, unlike types that have no text, such as kNone, which
  // produce an empty string.
  if (line < 0 || line >= kRecordCount) return std::nullopt;
  const ProgLine& l = st.Prog[line];
  const TextPieces p(st, l);
  const QString& name = p.AxisName();
  auto text = [](QString s) { return std::optional<RowText>(RowText{std::move(s), false}); };

  switch (l.InstType) {
    case kFeedLength: return text(name + p.Direction() + p.Dist("dist=") + p.Speed());
    case kFeedLengthSpeedChange:
      return text(name + p.Direction() + p.Dist("dist=") + p.TwoSpeeds());
    case kFeedReturn:
      return text(name + p.Direction() + p.Dist("dist=") + p.Speed() + QStringLiteral(", return"));
    case kFeedSetOutput:
      return text(name + p.Direction() + p.Dist("dist=") + QStringLiteral(", Out ") + p.Output() +
                  p.OutputAction(static_cast<int64_t>(l.Duration) * 2));
    case kFeedSensor:
    case kFeedSensorSafety:
    case kFeedSensorReturn: {
      QString s = name +
                  (l.Direction == 0 ? QStringLiteral(":CW to sensor ") : QStringLiteral(":CCW to sensor ")) +
                  p.Input() + QLatin1String(SensorWord(l.IOcond)) + p.Speed();
      // All three sensor feeds share one text; only the return variant adds " ,return".
      if (l.InstType == kFeedSensorReturn) s += QStringLiteral(" ,return");
      return text(s);
    }
    case kFeedPosition:
      return text(name +
                  (l.Direction == 1 ? QStringLiteral(":Abs move to -") : QStringLiteral(":Abs move to ")) +
                  p.Dist("posn=") + p.Speed());
    case kSeekHome:
      return text(name + (l.Direction == 0 ? QStringLiteral(":CW") : QStringLiteral(":CCW")) +
                  QStringLiteral(" seek home ") + p.Input() + QLatin1String(EdgeWord(l.IOcond)) +
                  p.Speed());
    case kStartStop:
      // SubType 3 starts, 2 stops one axis, and 1 changes speed; any other value, 0 included,
      // reads as stopping all motion.
      switch (l.SubType) {
        case 3:
          return text(QStringLiteral("Start ") + name +
                      (l.Direction == 0 ? QStringLiteral(" cw") : QStringLiteral(" ccw")) + p.Speed());
        case 2: return text(QStringLiteral("Stop ") + name);
        case 1: return text(QStringLiteral("Change speed of ") + name + p.Speed());
        default: return text(QStringLiteral("Stop all motion"));
      }
    case kSetPosition:
      return text(name +
                  (l.Direction == 1 ? QStringLiteral(":Set abs posn = -")
                                    : QStringLiteral(":Set abs posn = ")) +
                  p.Dist("dist="));
    case kMotorOnOff:
      return text(name + (IsSet(l.MotorOn) ? QStringLiteral(":Resume normal current")
                                           : QStringLiteral(":Disable motor")));
    case kSetCurrent:
      return text(name + QStringLiteral(":Change current to ") +
                  FormatPattern(l.Amps, QStringLiteral("#0.00")) + QStringLiteral(" A"));
    case kWaitTime:
      return text(QStringLiteral("Wait ") + WaitSecondsText(l.Duration) + QStringLiteral(" seconds"));
    case kWaitInput:
      if (IsSet(l.UseMMI)) return text(QStringLiteral("Wait for MMI ENTER (") + l.MsgText + u')');
      if (p.HubIO())
        return text(QStringLiteral("Hub:Wait for Input ") + p.HubNumber() +
                    QLatin1String(EdgeWord(l.IOcond)));
      return text(name + QStringLiteral(":Wait for Input ") + p.Input() +
                  QLatin1String(EdgeWord(l.IOcond)));
    case kWaitInputMulti: return text(MultiWaitText(st, line));
    case kGoTo: return text(QStringLiteral("Go to line ") + p.Target());
    case kRepeat: {
      // For Repeat rows, the SpeedFromMMI flag adds ", display count" to both forms.
      QString count = IsSet(l.SpeedFromMMI) ? QStringLiteral(", display count") : QString();
      if (IsSet(l.UseMMI))
        return text(QStringLiteral("Repeat (") + VarName(st, l.MMIVar) + u')' + count);
      return text(QStringLiteral("Repeat ") + IntText(l.RepeatCount) + QStringLiteral(" times") + count);
    }
    case kEndRepeat: return text(QStringLiteral("End Repeat Loop"));
    case kSetOutput:
      if (p.HubIO())
        return text(QStringLiteral("Hub:Set Output ") + p.HubNumber() + p.OutputAction(l.Duration));
      return text(name + QStringLiteral(":Set Output ") + p.Output() + p.OutputAction(l.Duration));
    case kIfInput:
      if (IsSet(l.UseMMI))
        return text(QStringLiteral("If MMI=Yes, go to line ") + p.Target() + QStringLiteral(" (") +
                    l.MsgText + u')');
      if (p.HubIO())
        return text(QStringLiteral("Hub:If Input ") + p.HubNumber() +
                    QLatin1String(BranchWord(l.IOcond)) + p.Target());
      return text(name + QStringLiteral(":If Input ") + p.Input() + QLatin1String(BranchWord(l.IOcond)) +
                  p.Target());
    case kIfInputMulti: return text(MultiIfText(st, line));
    case kNone: return text(QString());
    // Comment text is shown as typed, with its ampersands doubled.
    case kComment: return text(DoubleAmps(l.MsgText));
    case kMMIPrompt:
      // Only the MMI prompt sets the second RowText field to true.
      return RowText{QStringLiteral("MMI") + PromptKind(st, l) + u'"' + l.MsgText + u'"', true};
    case kResetLoop: return text(QStringLiteral("Reset repeat loop on line ") + p.Target());
    case kLearnPosition:
      return text(name + QStringLiteral(":Save abs position to ") + VarName(st, l.MMIVar));
    case kCall: return text(QStringLiteral("Call subroutine on line ") + p.Target());
    case kReturn: return text(QStringLiteral("Return from subroutine"));
    case kIfMoving: return text(name + QStringLiteral(": if moving go to line ") + p.Target());
    default: return std::nullopt;  // follow-knob, 26 and unknown codes
  }
}

QString CutToWidth(const QString& text, int limit, const std::function<int(const QString&)>& width) {
  QString s = text;
  while (!s.isEmpty() && width(s) > limit) s.chop(1);
  return s;
}

}  // namespace kav
