/*
 * Converts between a Wait Input program line and the window's fields, and decides which inputs and
 * jog controls are enabled. A single input clashes with jogging when it is one of the drive's jog
 * inputs: 0 and 1 when JogsOnX12, otherwise 4 and 5. While jog is on, Enables greys those inputs;
 * while one of them is selected, it greys the jog box, and SetInput clears jog. AxisChanged first
 * rereads the jog boxes in the new axis's unit and only then checks for that clash. CleanUp and
 * Store use jogLoaded so that a box the user left untouched keeps the line's exact value.
 */
#include "dialogs/flow/waitinputrules.h"

#include "dialogs/common/axislist.h"
#include "dialogs/flow/jogvalues.h"
#include "model/units.h"

namespace kav {

using namespace inputs;

namespace {
const QString kTitle = QStringLiteral("Wait Input");
QString UnitNameOf(const AppState& st, int axis) {
  // An axis outside 0..kAxisSlots-1 gives an empty name, so the unit labels read just "/sec" and
  // "/s/s".
  return axis >= 0 && axis < kAxisSlots ? st.Axes.UnitName[axis] : QString();
}
}  // namespace

WaitInputFields WaitInputRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.axis = AxisListIndex(line.Axis, static_cast<int>(AxisListNames(st, HubEntry::With).size()));
  f.multi = line.InstType == kWaitInputMulti;
  f.andInputs = IsSet(line.AndInputs);
  // An IOnum outside the single-choice range selects choice 0.
  f.ioNum = IsChoiceIndex(line.IOnum) ? line.IOnum : 0;
  f.ioCond = ChoiceIndex(line.IOcond, 4);
  f.grid = GridOf(line);
  f.jog = IsSet(line.JogActive);
  // jogLoaded keeps the texts and values the boxes opened with. CleanUp and Store compare against
  // it to tell a box that was left unchanged.
  f.jogLoaded = LoadJog(line.JogSpeed, line.JogAccel, st.Axes, f.axis);
  f.speedText = f.jogLoaded.speedText;
  f.accelText = f.jogLoaded.accelText;
  return f;
}

bool WaitInputRules::JogsOnX12(const AppState& st, int axis) { return EntryOf(st, axis).caps.jogsOnX12(); }
bool WaitInputRules::JogCWused(const Fields& f, const AppState& st) {
  // For example, ioNum 0 is the clockwise jog input on a drive that jogs on X1/X2; on any other
  // drive it is ioNum 4.
  return f.ioNum == (JogsOnX12(st, f.axis) ? 0 : 4);
}
bool WaitInputRules::JogCCWused(const Fields& f, const AppState& st) {
  return f.ioNum == (JogsOnX12(st, f.axis) ? 1 : 5);
}
QString WaitInputRules::CleanUpSpeed(const QString& text, const AppState& st, int axis) {
  return CleanJogSpeed(text, st.Axes, axis);
}

WaitInputEnables WaitInputRules::Enables(const Fields& f, const AppState& st) {
  const Entry e = EntryOf(st, f.axis);
  const bool x12 = e.caps.jogsOnX12();
  WaitInputEnables en;
  en.single.fill(true);
  en.rows.fill(true);
  // Jogging disables the drive's two jog inputs, both as the single choice and as grid rows. Only
  // one of off56 and off12 can be true.
  const bool off56 = f.jog && !x12;
  const bool off12 = f.jog && x12;
  en.single[4] = en.single[5] = en.rows[4] = en.rows[5] = !off56;
  en.single[0] = en.single[1] = en.rows[0] = en.rows[1] = !off12;
  en.jogBox = !JogCWused(f, st) && !JogCCWused(f, st);
  en.jogValues = f.jog;
  // The jog frame appears only for a single input on an entry that is neither the hub nor a
  // three-input drive.
  en.jogFrame = !f.multi && !e.hub && !e.caps.threeInputs;
  return en;
}

WaitInputFields WaitInputRules::SetInput(const Fields& f, const AppState& st) {
  Fields out = f;
  // For example, with jog ticked on a drive that jogs on inputs 5 and 6, choosing ioNum 4 clears
  // jog.
  if (out.jog && (JogCWused(out, st) || JogCCWused(out, st))) out.jog = false;
  return out;
}

WaitInputFields WaitInputRules::SetUnits(const Fields& f, const AppState& st, int axis) {
  Fields out = f;
  out.axis = axis;
  out.speedText = CleanUpSpeed(out.speedText, st, axis);
  out.accelText = CleanJogAccel(out.accelText, st.Axes, axis);
  return out;
}

WaitInputFields WaitInputRules::AxisChanged(const Fields& f, const AppState& st, int axis) {
  // SetUnits already stores the new axis, so SetInput checks the new drive's jog inputs rather
  // than the old ones.
  return SetInput(SetUnits(f, st, axis), st);
}

QString WaitInputRules::SpeedUnit(const AppState& st, int axis) { return UnitNameOf(st, axis) + "/sec"; }
QString WaitInputRules::AccelUnit(const AppState& st, int axis) { return UnitNameOf(st, axis) + "/s/s"; }

WaitInputFields WaitInputRules::CleanUp(const Fields& f, const AppState& st) const {
  Fields out = f;
  // A box the user left as it opened keeps the line's value (it would not
  // read back: the text shows it only to four decimals).
  out.speedText = CleanEditedJogSpeed(f.speedText, f.jogLoaded, st.Axes, f.axis);
  out.accelText = CleanEditedJogAccel(f.accelText, f.jogLoaded, st.Axes, f.axis);
  const Entry e = EntryOf(st, f.axis);
  // In multiple-input mode the grid decides and ioNum is kept as it is. A single choice that is
  // hidden or disabled is replaced by one VisibleChoice picks.
  if (!f.multi) out.ioNum = VisibleChoice(ShowHideInputs(e), f.ioNum, Enables(f, st).single);
  // This clears jog even when the box is ticked, because the jog frame is hidden for this kind of
  // drive.
  if (e.caps.threeInputs) out.jog = false;
  return out;
}

Verdict WaitInputRules::Check(const Fields& f, const AppState& st) const {
  // A refused check shows kSelectOneInput with only an OK button and no icon.
  if (ConditionAccepted(st, f.axis, f.multi, f.grid)) return Verdict::Accept();
  return Verdict::Refuse(Message{kSelectOneInput, kTitle, MsgButtons::Ok, MsgIcon::None});
}

int16_t WaitInputRules::Type(const Fields& f) const { return f.multi ? kWaitInputMulti : kWaitInput; }

void WaitInputRules::Store(const Fields& f, ProgLine& line, AppState& st) const {
  StoreCondition(line, st, f.axis, f.multi, f.andInputs, f.grid, f.ioNum, f.ioCond);
  // Wait Input lines always store UseMMI as false.
  line.UseMMI = kFalse;
  line.Axis = static_cast<int16_t>(f.axis);
  line.JogSpeed = StoredJogSpeed(f.speedText, f.jogLoaded, st.Axes, f.axis);
  line.JogAccel = StoredJogAccel(f.accelText, f.jogLoaded, st.Axes, f.axis);
  line.JogActive = ToFlag(f.jog);
}

}  // namespace kav
