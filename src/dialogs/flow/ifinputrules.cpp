/*
 * Moves an If Input line between a program line and the window's fields, leaving the condition
 * logic to the inputs helpers. Fields are cleaned up and checked before they are stored. Storing
 * writes the condition, clears UseMMI and records the branch line, axis and wait flag.
 */
#include "dialogs/flow/ifinputrules.h"

#include <algorithm>

#include "dialogs/common/axislist.h"
#include "dialogs/common/linenumber.h"
#include "model/numconv.h"

namespace kav {

using namespace inputs;

QString IfInputRules::SpinText(const QString& text, bool up) {
  // Clamping to ±1e9 keeps the step within int64. For example, "4.5" going up gives 5.5, which
  // rounds to 6, and "0" going down gives -1, which is raised to 1.
  const double v = std::clamp(LeadingNumber(text), -1e9, 1e9);
  const int64_t n = RoundHalfEven(up ? v + 1 : v - 1);
  if (up) return IntText(std::min<int64_t>(n, kLineCount));
  return IntText(std::max<int64_t>(n, 1));
}

IfInputFields IfInputRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.axis = AxisListIndex(line.Axis, static_cast<int>(AxisListNames(st, HubEntry::With).size()));
  f.multi = line.InstType == kIfInputMulti;
  f.andInputs = IsSet(line.AndInputs);
  // An IOnum outside 0..7 and 128..135 loads as input 1 (choice 0).
  f.ioNum = IsChoiceIndex(line.IOnum) ? line.IOnum : 0;
  f.low = line.IOcond == 1;
  f.grid = GridOf(line);
  f.wait = !IsSet(line.ProceedAtOnce);
  f.lineText = LineTargetText(line.GotoLine, st.CurLine);
  return f;
}

IfInputFields IfInputRules::CleanUp(const Fields& f, const AppState& st) const {
  Fields out = f;
  out.lineText = CleanLineText(f.lineText, LineBoxClean::Round);
  if (!f.multi) {
    // Every input counts as enabled here, so a hidden choice falls back to the first input the
    // entry shows.
    std::array<bool, 8> all;
    all.fill(true);
    out.ioNum = VisibleChoice(ShowHideInputs(EntryOf(st, f.axis)), f.ioNum, all);
  }
  return out;
}

Verdict IfInputRules::Check(const Fields& f, const AppState& st) const {
  if (ConditionAccepted(st, f.axis, f.multi, f.grid)) return Verdict::Accept();
  return Verdict::Refuse(Message{kSelectOneInput, QStringLiteral("If Input"), MsgButtons::Ok, MsgIcon::None});
}

int16_t IfInputRules::Type(const Fields& f) const { return f.multi ? kIfInputMulti : kIfInput; }

void IfInputRules::Store(const Fields& f, ProgLine& line, AppState& st) const {
  StoreCondition(line, st, f.axis, f.multi, f.andInputs, f.grid, f.ioNum, f.low ? 1 : 0);
  line.UseMMI = kFalse;
  line.GotoLine = StoredLineTarget(f.lineText, LineBoxClean::Round);
  line.Axis = static_cast<int16_t>(f.axis);
  line.ProceedAtOnce = ToFlag(!f.wait);
}

}  // namespace kav
