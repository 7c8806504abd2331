/*
 * Sends each program line to the encoder or decoder of its instruction type, and handles the
 * opcode byte that all of them share. Compile checks the line index and lets Dispatch build the
 * type's code with the bare type in byte 1, then adds the wait and proceed flags to that byte.
 * Decode reads the type and the flags from byte 1 and stores them in the record. Only then does
 * DispatchDecode fill in the type's fields, because some decoders branch on the stored type.
 */
#include "linecode/linecode.h"

#include "linecode/codelength.h"
#include "linecode/flowcode.h"
#include "linecode/movecode.h"
#include "linecode/textcode.h"

namespace kav {
namespace {

// Takes a mutable state because some encoders write back into it, such as the Feed & Set Output
// pulse width that is held to 255.
HubLineCode Dispatch(AppState& st, int line, FitReport* fit) {
  switch (st.Prog[line].InstType) {
    case kFeedLength: return CompileFL(st, line, fit);
    case kFeedReturn: return CompileFR(st, line, fit);
    case kFeedSensor: return CompileFS(st, line, fit);
    case kFeedSensorReturn: return CompileFSR(st, line, fit);
    case kWaitTime: return CompileWT(st, line, fit);
    case kWaitInput: return CompileWI(st, line, fit);
    case kGoTo: return CompileGT(st, line, fit);
    case kRepeat: return CompileRP(st, line, fit);
    case kEndRepeat: return CompileER(st, line, fit);
    case kSetOutput: return CompileSO(st, line, fit);
    case kIfInput: return CompileII(st, line, fit);
    case kNone: return CompileNO(st, line, fit);
    case kSeekHome: return CompileSH(st, line, fit);
    case kComment: return CompileCM(st, line, fit);
    case kMMIPrompt: return CompileMMI(st, line, fit);
    case kFeedPosition: return CompileFP(st, line, fit);
    case kMotorOnOff: return CompileED(st, line, fit);
    case kSetPosition: return CompileSP(st, line, fit);
    case kFollowKnob: return CompileFE(st, line, fit);
    case kSetCurrent: return CompileCC(st, line, fit);
    case kIfInputMulti: return CompileIII(st, line, fit);
    case kFeedSetOutput: return CompileFLSO(st, line, fit);
    case kFeedLengthSpeedChange: return CompileFLCS(st, line, fit);
    case kWaitInputMulti: return CompileWII(st, line, fit);
    case kFeedSensorSafety: return CompileFSS(st, line, fit);
    case kResetLoop: return CompileRL(st, line, fit);
    case kLearnPosition: return CompileLP(st, line, fit);
    case kCall: return CompileCL(st, line, fit);
    case kReturn: return CompileRT(st, line, fit);
    case kIfMoving: return compileIM(st, line, fit);
    case kStartStop: return CompileSS(st, line, fit);
    default:
      // 26 is never stored (a menu is 14 with kind 6); other codes are not
      // instructions. Either goes out as an empty line and the checks refuse it.
      if (fit) fit->ok = false;
      // The fit report is failed first. The code is just the kNone type byte, so Compile still
      // finds a byte 1 for the flags.
      return HubLineCode(1, static_cast<char>(kNone));
  }
}

// Decode has already clamped the type, so codes above kStartStop never reach this switch. Unlike
// Dispatch, it has a case for kMenuPrompt.
void DispatchDecode(AppState& st, const SlotReader& b, int type, int line) {
  switch (type) {
    case kFeedLength: return DecodeFL(st, b, line);
    case kFeedReturn: return DecodeFR(st, b, line);
    case kFeedSensor: return DecodeFS(st, b, line);
    case kFeedSensorReturn: return DecodeFSR(st, b, line);
    case kWaitTime: return DecodeWT(st, b, line);
    case kWaitInput: return DecodeWI(st, b, line);
    case kGoTo: return DecodeGT(st, b, line);
    case kRepeat: return DecodeRP(st, b, line);
    case kSetOutput: return DecodeSO(st, b, line);
    case kIfInput: return DecodeII(st, b, line);
    case kSeekHome: return DecodeSH(st, b, line);
    case kComment: return DecodeCM(st, b, line);
    case kMMIPrompt: return decodeMMI(st, b, line);
    case kFeedPosition: return DecodeFP(st, b, line);
    case kMotorOnOff: return DecodeED(st, b, line);
    case kSetPosition: return DecodeSP(st, b, line);
    case kFollowKnob: return DecodeFE(st, b, line);
    case kSetCurrent: return DecodeCC(st, b, line);
    case kIfInputMulti: return DecodeIII(st, b, line);
    case kFeedSetOutput: return DecodeFLSO(st, b, line);
    case kFeedLengthSpeedChange: return DecodeFLCS(st, b, line);
    case kWaitInputMulti: return DecodeWII(st, b, line);
    case kFeedSensorSafety: return DecodeFSS(st, b, line);
    case kResetLoop: return DecodeRL(st, b, line);
    case kMenuPrompt: return decodeMMImenu(st, b, line);
    case kLearnPosition: return DecodeLP(st, b, line);
    case kCall: return DecodeCL(st, b, line);
    case kIfMoving: return decodeIM(st, b, line);
    case kStartStop: return DecodeSS(st, b, line);
    default: return;  // End Repeat, None and Return carry only type and flags
  }
}

}  // namespace

HubLineCode Compile(AppState& st, int line, FitReport* fit) {
  // An index outside the program gives an empty code and leaves the fit report untouched.
  if (line < 0 || line >= kLineCount) return {};
  HubLineCode code = Dispatch(st, line, fit);
  const ProgLine& p = st.Prog[line];
  uint8_t op = static_cast<uint8_t>(code[0]);
  // The panel opcode gets only the wait bit. Every other type gets the flags added to the type
  // byte, so a type 5 line with both flags becomes 5 + 128 + 64 = 197.
  if (op == kKnobPanelOpcode) {
    // Bit 6 already marks the panel form of the follow-knob line, so the
    // proceed flag cannot travel with it; the wait flag takes bit 7 as usual.
    if (IsSet(p.WaitThisMove)) op |= WaitThisMove;
  } else {
    if (IsSet(p.WaitThisMove)) op += WaitThisMove;
    // The plain follow-knob form leaves bit 6 clear so the hub never takes
    // it for the panel form.
    if (IsSet(p.ProceedAtOnce) && p.InstType != kFollowKnob) op += ProceedAtOnce;
  }
  code[0] = static_cast<char>(op);
  return code;
}

void Decode(AppState& st, QByteArrayView slot, int line) {
  if (line < 0 || line >= kLineCount) return;
  const SlotReader b(slot);
  ProgLine& p = st.Prog[line];
  const int noted = p.InstType;
  // The masked low bits give the type. Any code past kStartStop, the last known type, reads as
  // None.
  const uint8_t op = b(1);
  int type = op & kTypeMask;
  if (type > kStartStop) type = kNone;
  // The flags come from the raw opcode, not from the masked type.
  p.WaitThisMove = ToFlag(op & WaitThisMove);
  p.ProceedAtOnce = ToFlag(op & ProceedAtOnce);
  // noted is the type the record held before this slot was read. The line's icon is redrawn only
  // when the type changes, and never for the menu prompt type.
  if (type != noted && type != kMenuPrompt) st.View().ShowLineIcon(line, type);
  // The type is stored before DispatchDecode because ReadHead checks p.InstType to decide whether
  // the second-field mode bits apply.
  p.InstType = static_cast<int16_t>(type);
  DispatchDecode(st, b, type, line);
}

}  // namespace kav
