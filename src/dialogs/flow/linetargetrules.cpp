/*
 * Holds the one table that tells the four line-target members apart. It also holds the rules that
 * move a line's target, wait flag and axis between a program line and the window's fields. Load
 * reads all three. Store always writes the target, and writes the wait flag and the axis only for
 * members whose row has them, so other members keep what the line held.
 */
#include "dialogs/flow/linetargetrules.h"

#include "dialogs/common/axislist.h"
#include "model/models.h"

namespace kav {

const LineMemberInfo& MemberInfo(LineMember m) {
  // Rows are found by the enum's value, so their order must match GoTo, Call, IfMoving, ResetLoop.
  static const LineMemberInfo table[] = {
      {LineMember::GoTo, "GoToBox", kGoTo, LineBoxClean::Round, LineSpin::SkipEditedLine, true, false,
       {"Go to a Program Line", "Line#"}},
      {LineMember::Call, "CallDialog", kCall, LineBoxClean::Round, LineSpin::SkipEditedLine, false, false,
       {"Call a Subroutine", "Line#", "Note:  Don't forget to put a Return at the end of the subroutine."}},
      {LineMember::IfMoving, "IfMoving", kIfMoving, LineBoxClean::Round, std::nullopt, false, true,
       {"If", "is moving go to line"}},
      {LineMember::ResetLoop, "ResetLoop", kResetLoop, LineBoxClean::ClampOnly, LineSpin::Plain, false, false,
       {"Reset Repeat Loop", "on line",
        "Note:  you only need to use this instruction if your program branches out of a loop using the If "
        "Input or MMIPrompt instruction."}},
  };
  return table[static_cast<int>(m)];
}

QString CleanUpLineNum(const QString& text) { return CleanLineText(text, LineBoxClean::ClampOnly); }

LineTargetFields LineTargetRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.lineText = LineTargetText(line.GotoLine, st.CurLine);
  // The box is ticked when the line does not proceed at once.
  f.wait = !IsSet(line.ProceedAtOnce);
  f.axis = AxisListIndex(line.Axis, AxisCount(st));
  return f;
}

LineTargetFields LineTargetRules::CleanUp(const Fields& f, const AppState& /*st*/) const {
  Fields out = f;
  out.lineText = CleanLineText(f.lineText, info().clean);
  return out;
}

int16_t LineTargetRules::Type(const Fields& /*f*/) const { return info().type; }

void LineTargetRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  line.GotoLine = StoredLineTarget(f.lineText, info().clean);
  if (info().hasWait) line.ProceedAtOnce = ToFlag(!f.wait);
  if (info().hasDrive) line.Axis = static_cast<int16_t>(f.axis);
}

}  // namespace kav
