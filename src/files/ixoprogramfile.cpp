/*
 * Converts the sibling tool's single-drive program file into an IxoContent. The constructor copies
 * the text that follows the version line, splits it and flattens the fields of every line into one
 * list, so a single ValueCursor reads the values in order whatever their line grouping. Read picks
 * the 29-record or the 100-record layout from the version, reads the trailer of drive and jog
 * settings into a copy of the earlier configuration, and then puts every imported line on axis 0.
 * Values out of range are either clamped by ClampLineFields or mark the cursor failed; any failure
 * makes Read return no value.
 */
#include "files/ixoprogramfile.h"

#include "files/programfile.h"
#include "model/models.h"
#include "model/units.h"

namespace kav {
namespace {

constexpr int kMaxCommentLength = 27;
constexpr int kMinPulse = 5;
constexpr int kModelOfOldFiles = 5;

bool HasLayoutB(float v) { return v >= 1.2f; }
bool Has14(float v) { return v >= 1.4f; }
bool Has141(float v) { return v >= 1.41f; }
bool Has15(float v) { return v >= 1.5f; }
bool HasUnits(float v) { return v >= 1.28f; }

}  // namespace

IxoProgramFile::IxoProgramFile(QByteArrayView rest, float version, const AxisConfig& axesBefore)
    : text_(rest.toByteArray()), version_(version), axesBefore_(axesBefore) {
  std::vector<FileLine> lines;
  splitOk_ = SplitFileLines(text_, lines);
  for (auto& line : lines)
    for (auto& f : line) values_.push_back(std::move(f));
  cursor_.emplace(values_, DetectCodec(text_));
  for (auto& p : out_.lines) p = FreshLine();
}

void IxoProgramFile::ClampLineFields(ProgLine& p, const AxisConfig& cfg) {
  // The limits come from cfg for p.Axis, which BeginLine has set to 0; an unknown instruction type
  // becomes kNone rather than failing, unlike the program file reader.
  if (p.InstType > 31 || p.InstType < 0) p.InstType = kNone;
  for (float* s : {&p.FeedSpeed, &p.ReturnSpeed}) {
    const float lo = MinSpeed(cfg, p.Axis), hi = MaxSpeed(cfg, p.Axis);
    if (*s < lo) *s = lo;
    if (*s > hi) *s = hi;
  }
  for (int32_t* a : {&p.AccelRate, &p.DecelRate}) {
    const int32_t lo = MinAccel(cfg, p.Axis);
    if (*a < lo) *a = lo;
    if (*a > kMaxAccel) *a = kMaxAccel;
  }
  if (p.FeedDist < kMinDist && p.InstType != kFeedPosition && p.InstType != kSetPosition)
    p.FeedDist = kMinDist;
  if (p.FeedDist > kMaxDist) p.FeedDist = kMaxDist;
  if (p.SafetyLimitDist > kMaxDist) p.SafetyLimitDist = kMaxDist;
  if (p.SafetyLimitDist < kMinDist) p.SafetyLimitDist = kMinDist;
  if (p.IOnum < 0 || p.IOnum > 7) p.IOnum = 0;
  if (p.IOcond < 0 || p.IOcond > 3) p.IOcond = 0;
  // GotoLine is capped only from above; pulse outputs are capped at 255, and every other type at
  // 30000.
  if (p.GotoLine > 199) p.GotoLine = 199;
  const bool pulse = p.InstType == kSetOutput || p.InstType == kFeedSetOutput;
  const int32_t maxDuration = pulse ? 255 : 30000;
  if (p.Duration > maxDuration) p.Duration = maxDuration;
  if (p.RepeatCount > 65535) p.RepeatCount = 65535;
  if (p.InstType == kComment && p.MsgText.size() > kMaxCommentLength)
    p.MsgText.truncate(kMaxCommentLength);
}

void IxoProgramFile::CheckVariables(const ProgLine& p) {
  for (int v : {p.MMIVar, p.MMISpeedVar, p.MMIDist2Var, p.MMISpeed2Var})
    if (v < 0 || v > 50) cursor_->Fail();
}

void IxoProgramFile::ReadMoveFields(ProgLine& p, bool layoutB, float v) {
  ValueCursor& c = *cursor_;
  // Values per record after the two that BeginLine reads: 12 in the older layout, 22 in the later
  // one before version 1.4, and 32 from 1.4 on, where ext adds the second distance and speed, the
  // second panel variables and the input masks.
  const bool ext = layoutB && Has14(v);
  p.FeedDist = c.I4();
  p.FeedSpeed = c.R4();
  p.AccelRate = c.I4();
  p.DecelRate = c.I4();
  p.Direction = c.I2();
  if (ext) {
    p.FeedDist2 = c.I4();
    p.FeedSpeed2 = c.R4();
  }
  p.SafetyLimitDist = c.I4();
  p.ReturnSpeed = c.R4();
  p.IOnum = c.I2();
  p.GotoLine = c.I2();
  p.IOcond = c.I2();
  p.Duration = c.I4();
  p.RepeatCount = c.I4();
  if (!layoutB) return;
  p.MMIVar = c.I2();
  p.MMISpeedVar = c.I2();
  p.DistFromMMI = c.B();
  p.SpeedFromMMI = c.B();
  p.UseMMI = c.B();
  if (ext) {
    p.MMIDist2Var = c.I2();
    p.MMISpeed2Var = c.I2();
    p.Dist2FromMMI = c.B();
    p.Speed2FromMMI = c.B();
  }
  p.Line1Padded = c.B();
  p.Line1SpaceEaten = c.B();
  p.Line2Padded = c.B();
  p.Line2SpaceEaten = c.B();
  p.MsgText = c.T();
  if (ext) {
    p.CareMask = c.I2();
    p.LevelMask = c.I2();
    p.SpareFlag2 = c.B();
    p.AndInputs = c.B();
  }
}

// Every line starts on axis 1, waiting, with its line number (dropped) and
// its type.
void IxoProgramFile::BeginLine(ProgLine& p) {
  ValueCursor& c = *cursor_;
  p.Axis = 0;
  p.ProceedAtOnce = kFalse;
  c.I2();
  p.InstType = c.I2();
}

// The fields a prompt line starts with in both layouts: branch line, kind,
// entry scale, limits and variable.
void IxoProgramFile::ReadPromptHead(ProgLine& p) {
  ValueCursor& c = *cursor_;
  p.GotoLine = c.I2();
  p.SubType = c.I2();
  p.EntryScale = c.I4();
  p.HiLimit = c.I4();
  p.HiLimitFrac = c.I4();
  p.LoLimit = c.I4();
  p.LoLimitFrac = c.I4();
  p.MMIVar = c.I2();
}

void IxoProgramFile::RaiseShortPulse(ProgLine& p) {
  if ((p.InstType == kSetOutput || p.InstType == kFeedSetOutput) && p.Duration < kMinPulse)
    p.Duration = kMinPulse;
}

void IxoProgramFile::load29() {
  ValueCursor& c = *cursor_;
  for (int i = 0; i < 29; ++i) {
    ProgLine& p = out_.lines[i];
    BeginLine(p);
    // Comment records carry only their text, and prompt records carry their head and text, so the
    // cursor stays in step only when the type value was read right.
    if (p.InstType == kComment) {
      p.MsgText = c.T();
      ClampLineFields(p, axesBefore_);
    } else if (p.InstType == kMMIPrompt) {
      ReadPromptHead(p);
      p.MsgText = c.T();
      ClampLineFields(p, axesBefore_);
    } else {
      ReadMoveFields(p, false, version_);
      ClampLineFields(p, axesBefore_);
      // Clamping first caps a pulse at 255, and RaiseShortPulse then lifts it to at least
      // kMinPulse, so pulses end up in 5..255.
      RaiseShortPulse(p);
      // The older layout has no panel fields, so these flags are set off whatever FreshLine left
      // in them.
      p.UseMMI = kFalse;
      p.DistFromMMI = kFalse;
      p.SpeedFromMMI = kFalse;
    }
    CheckVariables(p);
  }
  out_.count = 29;
}

void IxoProgramFile::load100(float v) {
  ValueCursor& c = *cursor_;
  for (int i = 0; i < 100; ++i) {
    ProgLine& p = out_.lines[i];
    BeginLine(p);
    if (p.InstType == kComment) {
      p.MsgText = c.T();
      ClampLineFields(p, axesBefore_);
    } else if (p.InstType == kMMIPrompt) {
      ReadPromptHead(p);
      if (Has141(v)) {
        for (int k = 1; k <= 8; ++k) p.MenuLine[k] = c.I2();
        p.Line3Padded = c.B();
        p.Line3SpaceEaten = c.B();
      }
      p.Line1Padded = c.B();
      p.Line1SpaceEaten = c.B();
      p.Line2Padded = c.B();
      p.Line2SpaceEaten = c.B();
      p.MsgText = c.T();
      if (Has14(v)) p.SpareFlag1 = c.B();
      if (Has141(v))
        for (int k = 1; k <= 8; ++k) p.MenuUsed[k] = c.B();
      if (Has15(v)) p.Direction = c.I2();
      ClampLineFields(p, axesBefore_);
    } else {
      ReadMoveFields(p, true, v);
      // A set-current record reuses the duration field for its current and the repeat count for
      // its idle-current code. Amps is taken before ClampLineFields caps Duration, so it keeps the
      // value that was read. A repeat count outside the int16 range fails the import.
      if (p.InstType == kSetCurrent) {
        p.Amps = static_cast<float>(p.Duration);
        if (p.RepeatCount < INT16_MIN || p.RepeatCount > INT16_MAX) c.Fail();
        else p.IdleCurrentCode = static_cast<int16_t>(p.RepeatCount);
      }
      ClampLineFields(p, axesBefore_);
      RaiseShortPulse(p);
    }
    CheckVariables(p);
  }
  out_.count = 100;
}

std::optional<IxoContent> IxoProgramFile::Read() {
  ValueCursor& c = *cursor_;
  if (!splitOk_) return std::nullopt;
  int16_t model = kModelOfOldFiles;
  if (!HasLayoutB(version_)) {
    load29();
  } else {
    model = c.I2();
    load100(version_);
  }
  if (c.failed()) return std::nullopt;

  // The trailer: axis 0's drive settings and the jog values.
  const float current255 = c.R4();
  const int16_t idle = c.I2();
  const int16_t combined = c.I2();
  const float jogSpeed = c.R4();
  const int32_t jogAccel = c.I4();
  AxisConfig& a = out_.axes;
  // Axis 0 starts from the earlier configuration, so settings the file lacks keep their earlier
  // values: units before 1.28, custom steps/rev before 1.4, and all other axes.
  a = axesBefore_;
  if (HasUnits(version_)) {
    a.StepsPerUnit[0] = c.I4();
    a.UnitName[0] = c.T();
    c.B();
    if (a.StepsPerUnit[0] <= 0) c.Fail();
  }
  a.UseUnits[0] = kTrue;
  if (Has14(version_)) {
    a.CustomSpr[0] = c.I4();
    if (a.CustomSpr[0] <= 0) c.Fail();
  }
  // Rejecting a negative code keeps the division and the remainder below acting as bit fields.
  if (combined < 0) c.Fail();
  if (c.failed()) return std::nullopt;

  // The file holds the current on a 0..255 scale of the model's maximum; 128 with a maximum of 5
  // gives about 2.51.
  a.MotorCurrent[0] = current255 / 255.0f * MaxDriveCurrent(model);
  // Idle values map to codes by range: 0 gives 0, up to 95 gives 1, 96 to 191 gives 2, and 192 or
  // more gives 3; for example, 100 gives 2.
  a.IdleCode[0] = idle == 0 ? 0 : idle < 96 ? 1 : idle < 192 ? 2 : 3;
  // The combined code: steps/rev code in the low four bits, limit mode from
  // bit 7 up.
  a.LimitMode[0] = static_cast<int16_t>(combined / 128);
  a.SprCode[0] = static_cast<int16_t>(combined % 16);

  for (int i = 0; i < out_.count; ++i) {
    ProgLine& p = out_.lines[i];
    p.Axis = 0;
    p.JogSpeed = jogSpeed;
    p.JogAccel = jogAccel;
    // Follow-knob records are not kept; each one becomes a comment line holding the
    // kDeletedHandWheel text.
    if (p.InstType == kFollowKnob) {
      p.InstType = kComment;
      p.MsgText = QString::fromLatin1(kDeletedHandWheel);
    }
  }
  // out_ is moved from, so each object gives its content once.
  return std::move(out_);
}

}  // namespace kav
