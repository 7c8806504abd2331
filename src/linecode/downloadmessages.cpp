/*
 * Builds the Message values (text, title, buttons, icon) that the Download checks show. Each
 * message takes its numbers from a verdict or argument. Lines and inputs counted from 0 are shown
 * plus one, while the lines and drives of a NoneVerdict are already 1-based and shown as they are.
 * Axis, unit, variable and data-kind names come from AppState, with a fallback when an index lies
 * outside its table.
 */
#include "linecode/downloadmessages.h"

#include "model/appstate.h"
#include "model/version.h"

namespace kav {
namespace {

QString N(int v) { return QString::number(v); }

const QString kCantDownload = QStringLiteral("Can't Download");
const QString kCantDownloadLower = QStringLiteral("Can't download");
const QString kOldFirmware = QStringLiteral("Old Firmware");

// An index beyond the name table falls back to the bare number.
QString VarName(const AppState& st, int var) {
  return var >= 0 && var < static_cast<int>(st.MMIVarNames.size()) ? st.MMIVarNames[var] : N(var);
}

}  // namespace

QString AxisNameOf(const AppState& st, int axis) {
  if (axis >= 0 && axis < kAxisSlots) return st.Axes.AxisName[axis];
  // For example, axis index 5 gives "Axis 6".
  return QStringLiteral("Axis ") + N(axis + 1);
}

Message MsgOldFirmwareIfMoving() {
  return {"You need hub firmware version 1.05 or later to use the If Moving instruction.  Please remove "
          "this instruction from your program or upgrade the firmware in your hub.",
          kOldFirmware, MsgButtons::Ok, MsgIcon::None};
}

Message MsgOldFirmwareStartStop() {
  return {"You need hub firmware version 1.06 or later to use the Start/Stop instruction.  Please remove "
          "this instruction from your program or upgrade the firmware in your hub.",
          kOldFirmware, MsgButtons::Ok, MsgIcon::None};
}

Message MsgFourAxisHub(const AppState& st, int line, int axis) {
  return {"On line " + N(line + 1) + " you have an instruction that uses " + AxisNameOf(st, axis) +
              ".  The HubTresk only supports four axes.",
          kCantDownload, MsgButtons::Ok, MsgIcon::None};
}

Message MsgHubInput(int line, int ioNum) {
  return {"On line " + N(line + 1) + " of your program you have an instruction that uses input " +
              N(ioNum + 1) + ". The Hub Tresk has only four on-board inputs.",
          kCantDownloadLower, MsgButtons::Ok, MsgIcon::None};
}

Message MsgOutput4(int line) {
  return {"On line " + N(line + 1) +
              " of your program you have a Set Output instruction using Output 4.  Ixo drives have only 3 "
              "outputs.",
          kCantDownloadLower, MsgButtons::Ok, MsgIcon::None};
}

Message MsgNoPromptForVar(const AppState& st, const MMIVarVerdict& v) {
  return {"You are using the MMI variable " + VarName(st, v.var) + " in program line " + N(v.line + 1) +
              ".  But there is no MMI Prompt instruction to put data into that variable.",
          kCantDownload, MsgButtons::Ok, MsgIcon::None};
}

Message MsgSpeedRatio(const AppState& st, const MMISpeedVerdict& v) {
  // An axis outside the slots leaves the unit name empty in the text.
  const QString unit = v.axis >= 0 && v.axis < kAxisSlots ? st.Axes.UnitName[v.axis] : QString();
  return {"You are using an MMI prompt on program line " + N(v.line + 1) + " to enter a speed for Axis " +
              N(v.axis + 1) +
              ".  This will result in a calculation error because the ratio of steps/rev to steps/" + unit +
              " is larger than 40.  Please reduce the steps/rev or choose a different unit definition for "
              "Axis " +
              N(v.axis + 1) + ".",
          kCantDownload, MsgButtons::Ok, MsgIcon::None};
}

Message MsgDataKind(const AppState& st, const MMITypeVerdict& v) {
  QString as;
  // A Repeat line is tested first, so its wording is chosen whatever the speed flag holds.
  if (st.Prog[v.line].InstType == kRepeat)
    as = QStringLiteral(" as a repeat count.  But the MMI Prompt instruction on line ");
  else if (v.speed)
    as = QStringLiteral(" as a speed.  But the MMI Prompt instruction on line ");
  else
    as = QStringLiteral(" as a distance.  But the MMI Prompt instruction on line ");
  const int kind = st.Prog[v.promptLine].SubType;
  // The data kind is named by the prompt's SubType and is left empty when the kind lies outside
  // MMIDataKinds.
  const QString kindText =
      kind >= 0 && kind < static_cast<int>(st.MMIDataKinds.size()) ? st.MMIDataKinds[kind] : QString();
  return {"Warning: You are using the MMI variable " + VarName(st, v.var) + " in program line " +
              N(v.line + 1) + as + N(v.promptLine + 1) + " puts " + kindText + " data into that variable.",
          QStringLiteral("Warning"), MsgButtons::OkCancel, MsgIcon::Question};
}

Message MsgNoDrive(const NoneVerdict& v) {
  // The verdict is already 1-based, so no one is added here.
  return {"The instruction on line " + N(v.line) + " uses drive " + N(v.axis) +
              ", but that drive model is set for \"none\".",
          QStringLiteral("No drive found"), MsgButtons::Ok, MsgIcon::None};
}

Message MsgCallWithoutReturn() {
  return {"You have subroutine Calls in your program, but no Return instructions.  That is not allowed.",
          QStringLiteral("Call without Return"), MsgButtons::Ok, MsgIcon::None};
}

Message MsgReturnWithoutCall() {
  return {"You have Return instructions in your program, but no subroutine Calls.  That is not allowed.",
          QStringLiteral("Return without Call"), MsgButtons::Ok, MsgIcon::None};
}

Message MsgTwoMoves(const AppState& st, const ConcurrentVerdict& v) {
  return {"You can't do 2 moves on \"" + AxisNameOf(st, v.axis) +
              "\" at the same time, but you seem to be attempting that on lines " + N(v.first) + " and " +
              N(v.second) + ". Perhaps you should change line " + N(v.first) +
              " to the option \"Wait for end of move before executing the next instruction.\"",
          QStringLiteral("Two moves on same axis"), MsgButtons::Ok, MsgIcon::None};
}

Message MsgMoreEndRepeats() {
  // Uses the application title, not a "Can't Download" title, and the exclamation icon.
  return {"Can't download.  You have more End Repeats than Repeats.", kAppTitle, MsgButtons::Ok,
          MsgIcon::Exclamation};
}

Message MsgMoreRepeats() {
  return {"Can't download.  You have more Repeats than End Repeats.", kAppTitle, MsgButtons::Ok,
          MsgIcon::Exclamation};
}

Message MsgEndRepeatFirst() {
  return {"Can't download.  You have and End Repeat at the beginning of a Repeat loop.  End Repeat goes at "
          "the end of the loop.",
          QStringLiteral("End Repeat goes at End"), MsgButtons::Ok, MsgIcon::Exclamation};
}

Message MsgResetLoopTarget(int line) {
  return {"Can't download.  The Reset Repeat Loop instruction on line " + N(line + 1) +
              " does not point at a Repeat instruction.",
          kCantDownload, MsgButtons::Ok, MsgIcon::None};
}

Message MsgBranchTarget(int line) {
  return {"Can't download.  The instruction on line " + N(line + 1) +
              " branches to a line that is not in the program (lines 1 to 200).",
          kCantDownload, MsgButtons::Ok, MsgIcon::None};
}

Message MsgUnencodable(int line) {
  return {"Can't download.  The instruction on line " + N(line + 1) +
              " holds a value that the hub cannot store.  Please open that line and enter its values again.",
          kCantDownload, MsgButtons::Ok, MsgIcon::None};
}

Message MsgPoolTooLong(int bytes) {
  return {"Can't download.  The texts of your MMI prompts need " + N(bytes) +
              " bytes, but the hub has room for only " + N(kStringPoolMax) +
              ".  You must shorten the text in some MMI prompts.",
          QStringLiteral("Strings too long"), MsgButtons::Ok, MsgIcon::None};
}

}  // namespace kav
