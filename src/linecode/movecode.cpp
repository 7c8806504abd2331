/*
 * Builds and reads back the line code of the feed moves, Seek Home and Start/Stop. Eight move
 * types share a common head (type, mode byte, speed, acceleration, deceleration and distance),
 * which Head writes and ReadHead reads; each type then appends its own fields from position 12 on.
 * The mode byte's bits tell whether each speed and distance is literal or a variable. Encoder and
 * decoder branch on the same bits so the byte positions match. Sensor inputs pass through
 * SensorByte and ReadSensor, whose mapping depends on the axis's drive model.
 */
#include "linecode/movecode.h"

#include "model/models.h"

namespace kav {
namespace {

// Bit 0 holds the direction, and each of the other bits marks one field read from a variable. Bit
// 3 is not used here, and Start/Stop puts its subtype in bits 4 and 5.
constexpr uint8_t kModeDir = 1, kModeDistVar = 2, kModeSpeedVar = 4, kModeDist2Var = 16,
                  kModeSpeed2Var = 32;

// Only these two types take bits 16 and 32 into account, when encoding and when decoding.
bool HasSecondFields(int type) { return type == kFeedSetOutput || type == kFeedLengthSpeedChange; }

// Byte 2 of the eight moves that share the common head.
int ModeByte(const ProgLine& p, CodeWriter& w) {
  // A direction other than 0 or 1 would spill into the variable bits (2 would read as a distance
  // variable), so it fails the fit check.
  w.Require(p.Direction == 0 || p.Direction == 1);
  int mode = p.Direction;
  if (IsSet(p.DistFromMMI)) mode += kModeDistVar;
  if (IsSet(p.SpeedFromMMI)) mode += kModeSpeedVar;
  // For example, Direction 1 with the distance from a variable gives 1 + 2 = 3. A speed-change
  // line with all four fields from variables gives 1 + 2 + 4 + 16 + 32 = 55.
  if (HasSecondFields(p.InstType)) {
    if (IsSet(p.Dist2FromMMI)) mode += kModeDist2Var;
    if (IsSet(p.Speed2FromMMI)) mode += kModeSpeed2Var;
  }
  return mode;
}

// Positions 3–4 hold either the variable, written by Var at width 2, or the literal speed.
// ReadHead reads a variable back from byte 3 alone.
void SpeedField(const ProgLine& p, CodeWriter& w) {
  if (IsSet(p.SpeedFromMMI)) w.Var(p.MMISpeedVar, 2);
  else w.Speed(p.FeedSpeed);
}

// Positions 9–11 hold the variable or the distance, in three bytes either way.
void DistField(const ProgLine& p, CodeWriter& w) {
  if (IsSet(p.DistFromMMI)) w.Var(p.MMIVar, 3);
  else w.Three(p.FeedDist);
}

void Dist2Field(const ProgLine& p, CodeWriter& w) {
  if (IsSet(p.Dist2FromMMI)) w.Var(p.MMIDist2Var, 3);
  else w.Three(p.FeedDist2);
}

// Input X0 (128) on a Corva servo axis is sent as 255; every other input, and X0 on any other
// axis, is sent as its own number.
int SensorByte(const AppState& st, const ProgLine& p) {
  return (p.IOnum == 128 && Corva_servo(st, p.Axis)) ? 255 : p.IOnum;
}

// Opcode and bytes 2 to 11 of types 0, 1, 2, 3, 15, 21, 22 and 24.
CodeWriter Head(const ProgLine& p, FitReport* fit) {
  // Layout: type at 1, mode at 2, speed at 3–4, acceleration at 5–6, deceleration at 7–8 and
  // distance at 9–11. Callers append their fields from position 12.
  CodeWriter w(fit);
  w.Byte(p.InstType);
  w.Byte(ModeByte(p, w));
  SpeedField(p, w);
  w.Two(p.AccelRate);
  w.Two(p.DecelRate);
  DistField(p, w);
  return w;
}

Flag Bit(uint8_t byte, uint8_t mask) { return ToFlag((byte & mask) != 0); }

// Mirror of Head. The second-field flags are read only when p.InstType is already one of the two
// types, so the caller must store the type first, as Decode does.
void ReadHead(ProgLine& p, const SlotReader& b) {
  const uint8_t mode = b(2);
  p.Direction = mode & kModeDir;
  p.DistFromMMI = Bit(mode, kModeDistVar);
  p.SpeedFromMMI = Bit(mode, kModeSpeedVar);
  if (HasSecondFields(p.InstType)) {
    p.Dist2FromMMI = Bit(mode, kModeDist2Var);
    p.Speed2FromMMI = Bit(mode, kModeSpeed2Var);
  }
  if (IsSet(p.SpeedFromMMI)) p.MMISpeedVar = b(3);
  else p.FeedSpeed = b.Speed(3);
  p.AccelRate = b.Two(5);
  p.DecelRate = b.Two(7);
  if (IsSet(p.DistFromMMI)) p.MMIVar = b(9);
  else p.FeedDist = b.Three(9);
}

// The sensor byte and the axis come back together: 255 is input X0 only on
// the older Corva servo axes.
void ReadSensor(const AppState& st, ProgLine& p, const SlotReader& b, int sensorPos, int axisPos) {
  // The axis is read before the sensor byte because turning 255 back into X0 depends on that
  // axis's drive model.
  p.Axis = b(axisPos);
  p.IOnum = b(sensorPos);
  if (p.IOnum == 255 && Corva_servo(st, p.Axis)) p.IOnum = 128;
}

}  // namespace

bool Corva_servo(const AppState& st, int axis) {
  const int m = DriveModelOf(st, axis);
  return m == 8 || m == 9;
}

HubLineCode CompileFL(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Head(p, fit);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileFP(const AppState& st, int line, FitReport* fit) { return CompileFL(st, line, fit); }

// After the head come the return speed at 12–13, the duration at 14–15 and the axis at 16.
HubLineCode CompileFR(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Head(p, fit);
  w.Speed(p.ReturnSpeed);
  w.Two(p.Duration);
  w.Byte(p.Axis);
  return w.Take();
}

// After the head come the sensor at 12, the condition at 13 and the axis at 14.
HubLineCode CompileFS(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Head(p, fit);
  w.Byte(SensorByte(st, p));
  w.Byte(p.IOcond);
  w.Byte(p.Axis);
  return w.Take();
}

// After the head come the sensor at 12, the condition at 13, the return speed at 14–15, the
// duration at 16–17 and the axis at 18.
HubLineCode CompileFSR(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Head(p, fit);
  w.Byte(SensorByte(st, p));
  w.Byte(p.IOcond);
  w.Speed(p.ReturnSpeed);
  w.Two(p.Duration);
  w.Byte(p.Axis);
  return w.Take();
}

// After the head come the sensor at 12, the condition at 13, the safety limit at 14–16, the target
// line at 17 and the axis at 18.
HubLineCode CompileFSS(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Head(p, fit);
  w.Byte(SensorByte(st, p));
  w.Byte(p.IOcond);
  w.Three(p.SafetyLimitDist);
  w.Byte(p.GotoLine);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileFLSO(AppState& st, int line, FitReport* fit) {
  ProgLine& p = st.Prog[line];
  // The pulse width travels in one byte: a longer one is held to 255 in the
  // record too, so the listing shows what the hub runs.
  if (p.Duration > 255) p.Duration = 255;
  // The clamp runs before any byte is written, so the record and the code agree: a width of 300
  // becomes 255 in both.
  CodeWriter w = Head(p, fit);
  // Second distance at 12–14, output at 15, condition at 16, width at 17 and axis at 18.
  Dist2Field(p, w);
  w.Byte(p.IOnum);
  w.Byte(p.IOcond);
  w.Byte(p.Duration);
  w.Byte(p.Axis);
  return w.Take();
}

// Second distance at 12–14, second speed at 15–16 (a variable or the literal speed) and axis at
// 17.
HubLineCode CompileFLCS(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w = Head(p, fit);
  Dist2Field(p, w);
  if (IsSet(p.Speed2FromMMI)) w.Var(p.MMISpeed2Var, 2);
  else w.Speed(p.FeedSpeed2);
  w.Byte(p.Axis);
  return w.Take();
}

// Seek Home has its own head, with a bare direction byte and no distance. Speed sits at 3–4,
// acceleration at 5–6, deceleration at 7–8, sensor at 9, condition at 10 and axis at 11.
HubLineCode CompileSH(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w(fit);
  w.Byte(p.InstType);
  w.Byte(p.Direction);
  w.Speed(p.FeedSpeed);
  w.Two(p.AccelRate);
  w.Two(p.DecelRate);
  w.Byte(SensorByte(st, p));
  w.Byte(p.IOcond);
  w.Byte(p.Axis);
  return w.Take();
}

HubLineCode CompileSS(const AppState& st, int line, FitReport* fit) {
  const ProgLine& p = st.Prog[line];
  CodeWriter w(fit);
  w.Byte(p.InstType);
  w.Require(p.Direction == 0 || p.Direction == 1);
  w.Require(p.SubType >= 0 && p.SubType <= 3);
  // Direction 1 with the speed from a variable and subtype 2 gives 1 + 4 + 32 = 37. DecodeSS gets
  // the subtype back as 37 / 16 = 2.
  w.Byte(p.Direction + (IsSet(p.SpeedFromMMI) ? kModeSpeedVar : 0) + 16 * p.SubType);
  // Speed at 3–4 and acceleration at 5–6, with no deceleration; the axis follows at 7.
  SpeedField(p, w);
  w.Two(p.AccelRate);
  w.Byte(p.Axis);
  return w.Take();
}

void DecodeFL(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadHead(p, b);
  p.Axis = b(12);
}

void DecodeFP(AppState& st, const SlotReader& b, int line) { DecodeFL(st, b, line); }

void DecodeFR(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadHead(p, b);
  p.ReturnSpeed = b.Speed(12);
  p.Duration = b.Two(14);
  p.Axis = b(16);
}

void DecodeFS(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadHead(p, b);
  // The condition is read first because ReadSensor sets the axis and the input together.
  p.IOcond = b(13);
  ReadSensor(st, p, b, 12, 14);
}

void DecodeFSR(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadHead(p, b);
  p.IOcond = b(13);
  p.ReturnSpeed = b.Speed(14);
  p.Duration = b.Two(16);
  ReadSensor(st, p, b, 12, 18);
}

void DecodeFSS(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadHead(p, b);
  p.IOcond = b(13);
  p.SafetyLimitDist = b.Three(14);
  p.GotoLine = b(17);
  ReadSensor(st, p, b, 12, 18);
}

void DecodeFLSO(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadHead(p, b);
  if (IsSet(p.Dist2FromMMI)) p.MMIDist2Var = b(12);
  else p.FeedDist2 = b.Three(12);
  p.IOnum = b(15);
  p.IOcond = b(16);
  // The width comes back from its single byte, so it is never above 255.
  p.Duration = b(17);
  p.Axis = b(18);
}

void DecodeFLCS(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  ReadHead(p, b);
  if (IsSet(p.Dist2FromMMI)) p.MMIDist2Var = b(12);
  else p.FeedDist2 = b.Three(12);
  if (IsSet(p.Speed2FromMMI)) p.MMISpeed2Var = b(15);
  else p.FeedSpeed2 = b.Speed(15);
  p.Axis = b(17);
}

void DecodeSH(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  p.Direction = b(2);
  p.FeedSpeed = b.Speed(3);
  p.AccelRate = b.Two(5);
  p.DecelRate = b.Two(7);
  p.IOcond = b(10);
  ReadSensor(st, p, b, 9, 11);
}

void DecodeSS(AppState& st, const SlotReader& b, int line) {
  ProgLine& p = st.Prog[line];
  const uint8_t mode = b(2);
  p.Direction = mode & kModeDir;
  p.SpeedFromMMI = Bit(mode, kModeSpeedVar);
  p.SubType = mode / 16;
  if (IsSet(p.SpeedFromMMI)) p.MMISpeedVar = b(3);
  else p.FeedSpeed = b.Speed(3);
  p.AccelRate = b.Two(5);
  p.Axis = b(7);
}

}  // namespace kav
