/*
 * Builds the line code of the flow, I/O, motor and current instructions and reads it back. Each
 * Compile function starts a CodeWriter with the record's type byte, then appends the type's fields
 * high byte first in a fixed order; the writer's Require calls mark values that cannot be sent in
 * the FitReport. Each Decode function reads the same fields from a 1-based SlotReader, at the
 * positions the encoder wrote them, and leaves every other field of the record as it was. Input
 * numbers and output pulse widths pass through pairs of conversions, one for each direction. The
 * multi-input lines change their layout with the hub firmware and the axis's drive model.
 */
#include "linecode/flowcode.h"

#include <cmath>

#include "linecode/codelength.h"
#include "model/models.h"
#include "model/numconv.h"

namespace kav {
namespace {

// Repeat mode byte.
constexpr uint8_t kRepeatFromVar = 8, kRepeatCountUp = 64, kRepeatShowCount = 128;

// Every encoder here starts from this: byte 1 holds the bare type, and Compile adds the wait flags
// to it afterwards.
CodeWriter Start(const ProgLine& p, FitReport* fit) {
  CodeWriter w(fit);
  w.Byte(p.InstType);
  return w;
}

// The whole code of a type that carries no fields, such as None and Return.
HubLineCode TypeOnly(const ProgLine& p, FitReport* fit) { return Start(p, fit).Take(); }

// Inverts the low eight bits, so 0x0F becomes 0xF0. Applying it twice gives back the mask, which
// the encoder and ReadMultiInput rely on for OR lines.
int Complement8(int v) { return 255 - (v & 0xFF); }

// A jog speed in rev/s as the hub's 1/40 rev/s count; it has the plain
// two-byte zero rule, not the speed encoder's.
int64_t JogSpeedField(float revs) { return SpeedFieldValue(revs); }

// True for the Corva Ixo, WX and JX drive models of the axis. Only these get their X masks rotated
// in the new multi-input layout.
bool TakesRotatedXMasks(const AppState& st, int axis) {
  const int model = DriveModelOf(st, axis);
  return CORVA_Ixo(st, axis) || IsCorvaWX(model) || IsCorvaJX(model);
}

// Types 20 and 23: level, care, [target], logic, axis and, on newer hub
// firmware, the X level and X care bytes.
HubLineCode MultiInput(const AppState& st, const ProgLine& p, bool withTarget, FitReport* fit) {
  CodeWriter w = Start(p, fit);
  const bool andInputs = IsSet(p.AndInputs);
  // Both masks must fit one byte; otherwise Require marks the line as not fitting.
  w.Require(FieldFits1(p.LevelMask) && FieldFits1(p.CareMask));
  // An OR line sends its level mask inverted, so a level of 0x05 goes out as 0xFA.
  w.Byte(andInputs ? p.LevelMask : Complement8(p.LevelMask));
  w.Byte(p.CareMask);
  // With a target the logic byte sits at position 5 instead of 4, and ReadMultiInput follows the
  // same shift.
  if (withTarget) w.Byte(p.GotoLine);
  const bool newLayout = UsesNewMultiInputLayout(st.HubFirmware);
  const bool rotated = newLayout && TakesRotatedXMasks(st, p.Axis);
  // In the logic byte, bit 0 is set for AND and bit 1 is set when rotated X masks follow, giving 0
  // to 3. The decoder reads only bit 0.
  w.Byte(andInputs ? (rotated ? 3 : 1) : (rotated ? 2 : 0));
  w.Byte(p.Axis);
  // Older firmware ends the code after the axis byte. Newer firmware expects the two X bytes in
  // every case.
  if (newLayout) {
    if (rotated) {
      w.Require(FieldFits1(p.XLevelMask) && FieldFits1(p.XCareMask));
      // Rotated right by one bit: an X level of 0x01 on an AND line goes out as 0x80.
      w.Byte(RotateRight(andInputs ? p.XLevelMask : Complement8(p.XLevelMask)));
      w.Byte(RotateRight(p.XCareMask));
    } else {
      // Drives without rotated masks get fixed X bytes: an empty X level (255 once complemented on
      // OR lines) and a care byte of 0.
      w.Byte(andInputs ? 0 : 255);
      w.Byte(0);
    }
  }
  return w.Take();
}

// Mirrors MultiInput. It reads the logic byte first, because its bit 0 decides whether the level
// byte is stored inverted.
void ReadMultiInput(AppState& st, const SlotReader& b, int line, bool withTarget) {
  ProgLine& p = st.Prog[line];
  const int logicPos = withTarget ? 5 : 4;
  p.AndInputs = ToFlag((b(logicPos) & 1) != 0);
  const bool andInputs = IsSet(p.AndInputs);
  p.LevelMask = andInputs ? b(2) : Complement8(b(2));
  p.CareMask = b(3);
  if (withTarget) p.GotoLine = b(4);
  p.Axis = b(logicPos + 1);
  // The layout follows the firmware currently held in st, so HubFirmware must match the hub the
  // slot came from. The fixed bytes 255 and 0 read back as X level 0 and X care 0, because
  // rotating 255 leaves 255.
  if (UsesNewMultiInputLayout(st.HubFirmware)) {
    const uint8_t xl = RotateLeft(b(logicPos + 2));
    p.XLevelMask = andInputs ? xl : Complement8(xl);
    p.XCareMask = RotateLeft(b(logicPos + 3));
  }
}

}  // namespace

bool CORVA_Ixo(const AppState& st, int axis) {
  const int m = DriveModelOf(st, axis);
  return m == 11 || m == 13 || m == 17;
}

// Takes 12.8 counts per millisecond, rounded, less a fixed 44, and never goes below 1. For
// example, 10 ms gives 128 − 44 = 84, and every width from 0 to 3 ms gives 1.
int64_t PulseCountFromMs(int32_t ms) {
  const int64_t n = RoundHalfEven(static_cast<double>(ms) * 12.8) - 44;
  return n < 1 ? 1 : n;
}

// Inverse of PulseCountFromMs: 84 reads back as (84 + 44) / 12.8 = 10 ms. The floor count 1 reads
// back as 45 / 12.8, rounded to 4 ms, so widths of 0 to 3 ms do not return unchanged.
int32_t MsFromPulseCount(int32_t count) {
  return static_cast<int32_t>(RoundHalfEven((count + 44) / 12.8));
}

// X0 (input 128) moves to byte 135, and X1 to X7 (129 to 135) each shift down by one. X3, which is
// input 131, is sent as 130; every other number passes unchanged.
int IfInputByte(int ioNum) {
  if (ioNum == 128) return 135;
  if (ioNum > 128 && ioNum <= 135) return ioNum - 1;
  return ioNum;
}

// Undoes IfInputByte, so bytes 128 to 135 and inputs 128 to 135 map one to one: byte 130 reads
// back as input 131.
int IfInputFromByte(int byte) {
  if (byte == 135) return 128;
  if (byte >= 128 && byte <= 134) return byte + 1;
  return byte;
}

HubLineCode CompileWT(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Two(p.Duration);
  return w.Take();
}

// Layout: input at 2, condition at 3, jog flag at 4, jog speed at 5–6, jog acceleration at 7–8 and
// axis at 9. These are the positions DecodeWI reads.
HubLineCode CompileWI(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.IOnum);
  w.Byte(p.IOcond);
  w.Byte(IsSet(p.JogActive) ? 1 : 0);
  // The jog speed's field value (2.5 rev/s gives 100) is written through Two, not through the
  // writer's Speed.
  w.Two(JogSpeedField(p.JogSpeed));
  w.Two(p.JogAccel);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileGT(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.GotoLine);
  return w.Take();
}

// Call carries only its target line, in the same byte that Go To uses.
HubLineCode CompileCL(const AppState& st, int line, FitReport* fit) { return CompileGT(st, line, fit); }

// The mode byte adds 8 when the count comes from a variable, 64 when Direction is exactly 1, and
// 128 from the SpeedFromMMI flag. A repeat with all three set sends 8 + 64 + 128 = 200.
HubLineCode CompileRP(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  const bool fromVar = IsSet(p.UseMMI);
  w.Byte((fromVar ? kRepeatFromVar : 0) + (p.Direction == 1 ? kRepeatCountUp : 0) +
         (IsSet(p.SpeedFromMMI) ? kRepeatShowCount : 0));
  // The count field holds either the variable, written by Var at width 2, or the literal count.
  // DecodeRP reads a variable back from byte 3 alone.
  if (fromVar) w.Var(p.MMIVar, 2);
  else w.Two(p.RepeatCount);
  // The counter number follows the count field.
  w.Byte(p.CounterNum);
  return w.Take();
}

HubLineCode CompileER(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.GotoLine);
  w.Byte(p.CounterNum);
  return w.Take();
}

HubLineCode CompileSO(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.IOnum);
  w.Byte(p.IOcond);
  // A negative width fails the fit check, although PulseCountFromMs still writes its floor count
  // of 1.
  w.Require(p.Duration >= 0);
  w.Two(PulseCountFromMs(p.Duration));
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileII(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  // The input number is remapped so that the encoder index X0 goes out as 135.
  w.Byte(IfInputByte(p.IOnum));
  w.Byte(p.IOcond);
  w.Byte(p.GotoLine);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileNO(const AppState& st, int line, FitReport* fit) { return TypeOnly(st.Prog[line], fit); }
HubLineCode CompileRT(const AppState& st, int line, FitReport* fit) { return TypeOnly(st.Prog[line], fit); }

// Layout: on flag at 2, whole amperes rounded at 3, idle current code at 4 and axis at 5. DecodeED
// restores only the flag and the axis, so the current and the idle code keep their record values.
HubLineCode CompileED(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(IsSet(p.MotorOn) ? 1 : 0);
  w.Byte(RoundHalfEven(p.Amps));
  w.Byte(p.IdleCurrentCode);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileSP(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.Direction);
  w.Three(p.FeedDist);
  w.Byte(p.Axis);
  return w.Take();
}

// Knob input, condition, FeedDist in a single byte, and the axis.
HubLineCode CompileFEPlain(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.IOnum);
  w.Byte(p.IOcond);
  w.Byte(p.FeedDist);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileCC(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  const double amps = p.Amps;  // the 32-bit value, widened exactly
  // Whole amperes travel in one byte. A current outside 0..255 A (or not a
  // number) is never converted to an integer: it cannot be sent, and the
  // checks refuse the line.
  const bool fits = amps >= 0 && amps < 256;
  w.Require(fits);
  // For example, 1.5 A goes out as 1 and 50: the whole amperes first, then the fraction as
  // hundredths, truncated rather than rounded.
  const double whole = fits ? std::floor(amps) : 0;
  w.Byte(static_cast<int64_t>(whole));
  w.Byte(fits ? static_cast<int64_t>(std::floor((amps - whole) * 100)) : 0);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileIII(const AppState& st, int line, FitReport* fit) {
  return MultiInput(st, st.Prog[line], true, fit);
}

HubLineCode CompileWII(const AppState& st, int line, FitReport* fit) {
  return MultiInput(st, st.Prog[line], false, fit);
}

HubLineCode CompileRL(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.GotoLine);
  // The counter of the loop to reset; a target outside the program has none
  // (the download checks refuse such a line).
  const bool inProgram = p.GotoLine >= 0 && p.GotoLine < kLineCount;
  w.Require(inProgram);
  w.Byte(inProgram ? st.Prog[p.GotoLine].CounterNum : 0);
  return w.Take();
}

HubLineCode CompileLP(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.MMIVar);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode compileIM(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Start(p, fit);
  w.Byte(p.GotoLine);
  w.Byte(p.Axis);
  return w.Take();
}

void DecodeWT(AppState& st, const SlotReader& b, int line) { st.Prog[line].Duration = b.Two(2); }

void DecodeWI(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  p.IOnum = b(2);
  p.IOcond = b(3);
  p.JogActive = ToFlag((b(4) & 1) != 0);
  p.JogSpeed = b.Speed(5);
  p.JogAccel = b.Two(7);
  p.Axis = b(9);
}

void DecodeGT(AppState& st, const SlotReader& b, int line) { st.Prog[line].GotoLine = b(2); }
void DecodeCL(AppState& st, const SlotReader& b, int line) { st.Prog[line].GotoLine = b(2); }
// Only the target comes back. The counter byte is derived from the target line when compiling, so
// no record field holds it.
void DecodeRL(AppState& st, const SlotReader& b, int line) { st.Prog[line].GotoLine = b(2); }

void DecodeRP(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  const uint8_t mode = b(2);
  p.UseMMI = ToFlag((mode & kRepeatFromVar) != 0);
  // Any mode without bit 6 reads back as Direction 0.
  p.Direction = (mode & kRepeatCountUp) ? 1 : 0;
  p.SpeedFromMMI = ToFlag((mode & kRepeatShowCount) != 0);
  if (IsSet(p.UseMMI)) p.MMIVar = b(3);
  else p.RepeatCount = b.Two(3);
}

void DecodeSO(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  p.IOnum = b(2);
  p.IOcond = b(3);
  p.Duration = MsFromPulseCount(b.Two(4));
  p.Axis = b(6);
}

void DecodeII(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  p.IOnum = IfInputFromByte(b(2));
  p.IOcond = b(3);
  p.GotoLine = b(4);
  p.Axis = b(5);
}

void DecodeED(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  // Only a byte of exactly 1 reads as on.
  p.MotorOn = ToFlag(b(2) == 1);
  p.Axis = b(5);
}

void DecodeSP(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  p.Direction = b(2);
  p.FeedDist = b.Three(3);
  p.Axis = b(6);
}

void DecodeFEPlain(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  // The plain form never takes its distance from a variable, so the flag is cleared.
  p.UseMMI = kFalse;
  p.IOnum = b(2);
  p.IOcond = b(3);
  p.FeedDist = b(4);
  p.Axis = b(5);
}

void DecodeCC(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  // Bytes 1 and 50 read back as 1 + 50 / 100 = 1.5 A.
  p.Amps = static_cast<float>(b(2) + b(3) / 100.0);
  p.Axis = b(4);
}

void DecodeIII(AppState& st, const SlotReader& b, int line) { ReadMultiInput(st, b, line, true); }
void DecodeWII(AppState& st, const SlotReader& b, int line) { ReadMultiInput(st, b, line, false); }

void DecodeLP(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  p.MMIVar = b(2);
  p.Axis = b(3);
}

void decodeIM(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  p.GotoLine = b(2);
  p.Axis = b(3);
}

}  // namespace kav
