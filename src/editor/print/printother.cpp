// Printed texts of the lines that are not moves: waits, jumps, calls and
// returns, loops, outputs, inputs, currents, positions, comments,
// operator-panel prompts and the follow-the-hand-wheel line.
#include "editor/listing/linetext.h"
#include "editor/print/printfields.h"
#include "editor/print/printtext.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

using namespace printfields;

namespace {

// The line number, then the indentation and pad blanks; the first printed line of each instruction
// begins with this.
QString Start(int line, int indent) { return PrintNumber(line) + PrintLead(line, indent); }

QString Quoted(const QString& text) { return kDq + text + kDq; }

QString Target(const ProgLine& r) { return NumItem(r.GotoLine + 1); }

// The same 1-based line number as bare digits, for texts that supply their own spacing.
QString TargetDigits(const ProgLine& r) { return IntText(r.GotoLine + 1); }

// The high and low lists of a multi-input line. A numbered input joins a
// list that already holds a name with the connector, an X input with a bare
// comma.
struct InputLists {
  QString HighList;
  QString LowList;
};

// Bit k of CareMask picks numbered input k and bit k of XCareMask picks X input k + 8, both named
// through InputNameOf for the line's axis. The matching LevelMask or XLevelMask bit sends the name
// to the high list when set and to the low list when clear. For each k the numbered input comes
// before the X input, so names stay in bit order. Example: CareMask 0b101 and LevelMask 0b001 put
// input 0 in the high list and input 2 in the low list.
InputLists MultiInputLists(const AppState& st, const ProgLine& r) {
  const QString connector = IsSet(r.AndInputs) ? QStringLiteral(" and ") : QStringLiteral(" or ");
  InputLists lists;
  // The separator goes only between names, never before the first.
  auto add = [](QString& list, const QString& sep, const QString& name) {
    if (!list.isEmpty()) list += sep;
    list += name;
  };
  for (int k = 0; k < 8; ++k) {
    const int bit = 1 << k;
    if (r.CareMask & bit) {
      add((r.LevelMask & bit) ? lists.HighList : lists.LowList, connector, InputNameOf(st, k, r.Axis));
    }
    if (r.XCareMask & bit) {
      add((r.XLevelMask & bit) ? lists.HighList : lists.LowList, QStringLiteral(","),
          InputNameOf(st, k + 8, r.Axis));
    }
  }
  return lists;
}

// Used only when both lists hold names. The same AndInputs choice that joins numbered names within
// a list also joins the high group to the low group.
QString BothJoin(const ProgLine& r) {
  return IsSet(r.AndInputs) ? QStringLiteral(" high and ") : QStringLiteral(" high or ");
}

// An IOnum above 127 prints as a Y output numbered from 1 (128 prints " Y1 "). Otherwise the
// output is IOnum + 1, printed as a Y name when the axis names its outputs that way and as a plain
// number item when it does not. An IOcond outside 0..3 prints the output with no level.
QString SetOutputText(const AppState& st, const ProgLine& r) {
  QString output;
  if (r.IOnum > 127) {
    output = QStringLiteral(" Y") + IntText(r.IOnum - 127) + QLatin1Char(' ');
  } else if (NamesOutputsY(st, r.Axis)) {
    output = QStringLiteral(" Y") + IntText(r.IOnum + 1) + QLatin1Char(' ');
  } else {
    output = NumItem(r.IOnum + 1);
  }
  // Duration counts milliseconds here.
  switch (r.IOcond) {
    case 0: return output + QStringLiteral("high");
    case 1: return output + QStringLiteral("low");
    case 2: return output + QStringLiteral("high pulse") + NumItem(r.Duration) + QStringLiteral("msec");
    case 3: return output + QStringLiteral("low pulse") + NumItem(r.Duration) + QStringLiteral("msec");
    default: return output;
  }
}

// Maps IOcond to the words before the target; an unknown code prints the jump with no condition.
QString IfInputCond(int cond) {
  switch (cond) {
    case 0: return QStringLiteral(" high go to line");
    case 1: return QStringLiteral(" low go to line");
    case 2: return QStringLiteral(" rising edge go to line");
    case 3: return QStringLiteral(" falling edge go to line");
    default: return QStringLiteral(" go to line");
  }
}

// The same codes for the stop condition of a follow-knob line. An unknown code gives nothing, so
// the input number runs straight into the distance.
QString KnobCond(int cond) {
  switch (cond) {
    case 0: return QStringLiteral("high, ");
    case 1: return QStringLiteral("low, ");
    case 2: return QStringLiteral("rising edge, ");
    case 3: return QStringLiteral("falling edge, ");
    default: return QString();
  }
}

// A limit is kept as a whole part plus a fraction in ten-thousandths: whole 3 with frac 2500
// prints 3.25.
QString LimitValue(int32_t whole, int32_t frac) {
  return NumItem(static_cast<double>(whole) + static_cast<double>(frac) / 10000.0);
}

// The first line names the kind of prompt by SubType, and the second is always the quoted message.
// The numeric entries (SubType 0..2) add a line with the limits, and Direction 1 adds the jogging
// line.
QStringList PromptLines(const AppState& st, int line, int indent) {
  const ProgLine& r = Rec(st, line);
  QString first = Start(line, indent) + QStringLiteral("MMI: ");
  switch (r.SubType) {
    case 0:
      first += VarName(st, r.MMIVar) + QStringLiteral("(steps) = entry * ") + IntText(r.EntryScale);
      break;
    case 1: {
      // Entry scale in steps per count as revolutions per second. The speeds
      // of a program are 32-bit values, so 7 digits say all there is.
      const int32_t spr = StepsPerRev(st.Axes, r.Axis);
      // Example: EntryScale 4 with 200 steps per revolution gives 4 * 50 / 200 = 1 rev/sec per
      // count. With 0 or fewer steps per revolution the scale is printed undivided.
      const double scale = static_cast<double>(r.EntryScale) * 50.0;
      first += VarName(st, r.MMIVar) + QStringLiteral("(rev/sec) = entry * ") +
               GeneralNumber(spr > 0 ? scale / spr : scale, 7);
      break;
    }
    case 2:
      first += VarName(st, r.MMIVar) + QStringLiteral("(counts) = entry");
      break;
    case 3: first += QStringLiteral(" (display text only)"); break;
    case 4: first += QStringLiteral(" (wait for enter)"); break;
    case 5: first += QStringLiteral(" (branch on yes to line ") + TargetDigits(r) + QLatin1Char(')'); break;
    case 6:
      first += QStringLiteral(" (menu)");
      // Only menu slots 1..8 are read. Each used slot prints its key number and its target as a
      // 1-based line.
      for (size_t k = 1; k <= 8; ++k) {
        if (IsSet(r.MenuUsed[k])) {
          first += QStringLiteral(", ") + QString::number(k) + QStringLiteral(" = Line ") +
                   IntText(r.MenuLine[k] + 1);
        }
      }
      break;
    default: break;
  }
  QStringList out{first, PrintContLead(line, indent) + Quoted(r.MsgText)};
  // The limits line appears only for the three entry kinds that store a variable.
  if (r.SubType >= 0 && r.SubType <= 2) {
    out << PrintContLead(line, indent) + QStringLiteral("Upper limit = ") +
               LimitValue(r.HiLimit, r.HiLimitFrac) + QStringLiteral(".  Lower limit = ") +
               LimitValue(r.LoLimit, r.LoLimitFrac) + QLatin1Char('.');
  }
  if (r.Direction == 1) {
    out << PrintContLead(line, indent) + QStringLiteral("Allow jogging on MMI arrow keys.");
  }
  return out;
}

}  // namespace

// Both lists give "If input A high and B low goto n", one list gives that list with its level, and
// no selected inputs at all gives the illegal text.
QString PrintMultiIfText(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  const InputLists l = MultiInputLists(st, r);
  const QString n = TargetDigits(r);
  if (!l.HighList.isEmpty() && !l.LowList.isEmpty()) {
    return QStringLiteral("If input ") + l.HighList + BothJoin(r) + l.LowList + QStringLiteral(" low goto ") + n;
  }
  if (!l.HighList.isEmpty()) return QStringLiteral("If input ") + l.HighList + QStringLiteral(" high goto ") + n;
  if (!l.LowList.isEmpty()) return QStringLiteral("If input ") + l.LowList + QStringLiteral(" low goto ") + n;
  return QStringLiteral("Illegal Multi-If Input");
}

// The same choice as the multi-if text, without a target line.
QString PrintMultiWaitText(const AppState& st, int line) {
  const ProgLine& r = Rec(st, line);
  const InputLists l = MultiInputLists(st, r);
  if (!l.HighList.isEmpty() && !l.LowList.isEmpty()) {
    return QStringLiteral("Wait for input ") + l.HighList + BothJoin(r) + l.LowList + QStringLiteral(" low.");
  }
  if (!l.HighList.isEmpty()) return QStringLiteral("Wait for input ") + l.HighList + QStringLiteral(" high.");
  if (!l.LowList.isEmpty()) return QStringLiteral("Wait for input ") + l.LowList + QStringLiteral(" low.");
  return QStringLiteral("Illegal Multi-Wait Input");
}

// Chooses the text by InstType. An unknown type returns no lines, so nothing prints for it. The
// mmi flag switches the wait, if, repeat and follow-knob lines to their operator-panel forms.
QStringList PrintOtherLines(const AppState& st, int line, int indent) {
  const ProgLine& r = Rec(st, line);
  const QString start = Start(line, indent);
  const bool mmi = IsSet(r.UseMMI);
  switch (r.InstType) {
    case kWaitTime:
      // Duration counts hundredths of a second here: 250 prints 2.5 seconds.
      return {start + QStringLiteral("Wait Time") + NumItem(r.Duration / 100.0) +
              QStringLiteral("seconds")};
    case kWaitInput:
      if (mmi) {
        QStringList out{start + PrintAxis(st, line) + QStringLiteral("Wait for MMI ENTER: ") +
                        Quoted(r.MsgText)};
        if (r.Direction == 1) {
          out << PrintContLead(line, indent) + QStringLiteral("Allow jogging on MMI arrow keys.");
        }
        return out;
      }
      return {start + PrintAxis(st, line) + QStringLiteral("Wait for Input ") +
              InputNameOf(st, r.IOnum, r.Axis) + PrintCond(st, line)};
    case kGoTo:
      return {start + QStringLiteral("Go To Line") + Target(r)};
    case kRepeat: {
      // SpeedFromMMI is read on a Repeat line as the flag that shows the count.
      const QString note = IsSet(r.SpeedFromMMI) ? QStringLiteral(", display count") : QString();
      if (mmi) {
        return {start + QStringLiteral("Repeat (MMI ") + VarName(st, r.MMIVar) + QLatin1Char(')') + note};
      }
      return {start + QStringLiteral("Repeat") + NumItem(r.RepeatCount) + QStringLiteral("times") + note};
    }
    case kEndRepeat:
      return {start + QStringLiteral("End Repeat")};
    case kSetOutput:
      return {start + PrintAxis(st, line) + QStringLiteral("Set Output") + SetOutputText(st, r)};
    case kIfInput:
      if (mmi) {
        return {start + PrintAxis(st, line) + QStringLiteral("If MMI YES, go to line") + Target(r)};
      }
      return {start + PrintAxis(st, line) + QStringLiteral("If Input ") +
              InputNameOf(st, r.IOnum, r.Axis) + IfInputCond(r.IOcond) + Target(r)};
    case kComment:
      return {start + QStringLiteral("  Comment: ") + Quoted(r.MsgText)};
    case kMMIPrompt:
      return PromptLines(st, line, indent);
    case kMotorOnOff:
      return {start + PrintAxis(st, line) +
              (IsSet(r.MotorOn) ? QStringLiteral("Resume normal motor current")
                                : QStringLiteral("Disable motor (motor turns freely)"))};
    case kSetPosition:
      return {start + PrintAxis(st, line) + QStringLiteral("Set abs position = ") +
              (r.Direction == 1 ? QStringLiteral("-") : QString()) + PrintDist(st, line)};
    case kFollowKnob:
      if (mmi) {
        return {start + QStringLiteral("Follow knob until MMI ENTER. ") + PrintDist(st, line) +
                QStringLiteral("/count.")};
      }
      // The input prints as IOnum + 1, not through InputNameOf as on the wait and if lines.
      return {start + QStringLiteral("Follow knob until Input") + NumItem(r.IOnum + 1) +
              KnobCond(r.IOcond) + PrintDist(st, line) + QStringLiteral("/count.")};
    case kSetCurrent:
      return {start + PrintAxis(st, line) + QStringLiteral("Change motor current to ") +
              FormatPattern(r.Amps, QStringLiteral("#0.00")) + QStringLiteral(" A") +
              QStringLiteral(" (") + IdlePercentText(r.IdleCurrentCode) + QStringLiteral(" idle)")};
    case kIfInputMulti:
      return {start + PrintAxis(st, line) + PrintMultiIfText(st, line)};
    case kWaitInputMulti:
      return {start + PrintAxis(st, line) + PrintMultiWaitText(st, line)};
    case kResetLoop:
      return {start + QStringLiteral("Reset repeat loop on line ") + TargetDigits(r)};
    case kLearnPosition:
      return {start + PrintAxis(st, line) + QStringLiteral("Save abs position to ") +
              VarName(st, r.MMIVar)};
    case kCall:
      return {start + QStringLiteral("Call subroutine on line ") + TargetDigits(r)};
    case kReturn:
      return {start + QStringLiteral("Return from subroutine")};
    case kIfMoving:
      return {start + AxisNameOf(st, r.Axis) + QStringLiteral(": if moving go to line ") + Target(r)};
    default:
      return {};
  }
}

}  // namespace kav
