/*
 * Writes the program and the drive configuration as the program file's text, and reads such text
 * back into a ProgramFileContent. Write emits the version line, the model code, a sixteen-line
 * record for each program line, two lines per axis, the limit line, eight axis names, the port
 * line and the two "same" flags, and each line ends in CR LF. Read splits what follows the version
 * line into lines and walks them with LineWalker, which demands an exact value count on each line.
 * ReadRecord and ReadAxis follow the writer's order and skip whatever older versions lack. A
 * missing line, a wrong count or a value out of range makes Read return no value.
 */
#include "files/programfile.h"

#include <cmath>

#include "files/filetext.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/version.h"

namespace kav {
namespace {

// Version gates of files written by earlier releases.
bool MenusHaveEightEntries(float v) { return v <= 1.0f; }
bool HasJogAxes(float v) { return v >= 1.12f; }
bool HasWaitThisMove(float v) { return v > 1.19f; }
bool HasServoCurrents(float v) { return v > 1.2106f; }
bool HasPortLine(float v) { return v >= 1.14f; }
bool HasSameFlags(float v) { return v >= 1.17f; }
bool NeedsInputCorrection(float v) { return v < 1.23f; }

constexpr int kMaxCommentLength = 27;
constexpr int kMinPulse = 5;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

class Out {
 public:
  // Fields on one line are joined with commas; End closes the line with CR LF and resets first_,
  // so the next line starts without a comma.
  Out() { buf_.reserve(256 * 1024); }
  Out& operator<<(const QByteArray& field) {
    if (!first_) buf_ += ',';
    buf_ += field;
    first_ = false;
    return *this;
  }
  void End() {
    buf_ += "\r\n";
    first_ = true;
  }
  QByteArray& bytes() { return buf_; }

 private:
  QByteArray buf_;
  bool first_ = true;
};

QByteArray I(int64_t v) { return IntField(v); }
QByteArray F(float v) { return FloatField(v); }
QByteArray B(Flag f) { return FlagField(f); }

void WriteRecord(Out& o, int index, const ProgLine& p) {
  // Letters a to p name the record's sixteen lines in the order ReadRecord takes them, and the
  // field order of each line must match the reader's.
  o << I(index) << I(p.InstType); o.End();                                   // a
  o << I(p.FeedDist) << I(p.FeedDist2) << I(p.SafetyLimitDist); o.End();     // b
  o << F(p.FeedSpeed) << F(p.FeedSpeed2) << F(p.ReturnSpeed); o.End();       // c
  o << I(p.Direction) << I(p.AccelRate) << I(p.DecelRate); o.End();          // d
  o << I(p.IOcond) << I(p.Duration) << I(p.GotoLine) << I(p.IOnum)           // e
    << I(p.RepeatCount); o.End();
  o << TextField(p.MsgText); o.End();                                        // f
  o << I(p.SubType) << I(p.HiLimit) << I(p.HiLimitFrac) << I(p.LoLimit)      // g
    << I(p.LoLimitFrac); o.End();
  o << I(p.MMIVar) << I(p.MMISpeedVar) << I(p.MMIDist2Var)                   // h
    << I(p.MMISpeed2Var); o.End();
  o << B(p.DistFromMMI) << B(p.SpeedFromMMI) << B(p.Dist2FromMMI)            // i
    << B(p.Speed2FromMMI) << B(p.UseMMI); o.End();
  o << B(p.Line1SpaceEaten) << B(p.Line1Padded) << B(p.Line2SpaceEaten)      // j
    << B(p.Line2Padded) << B(p.Line3SpaceEaten) << B(p.Line3Padded); o.End();
  o << B(p.SpareFlag2) << I(p.LevelMask) << I(p.CareMask)                    // k
    << B(p.AndInputs); o.End();
  o << B(p.MotorOn) << F(p.Amps) << I(p.IdleCurrentCode); o.End();           // l
  // Nine menu entries, indices 0 to 8, are written; ReadRecord expects only eight for versions up
  // to 1.0.
  for (int k = 0; k < 9; ++k) o << I(p.MenuLine[k]);                         // m
  o.End();
  for (int k = 0; k < 9; ++k) o << B(p.MenuUsed[k]);                         // n
  o.End();
  // o: the plain jog's flag follows its speed and acceleration, the
  // left/right and up/down flags come before theirs.
  o << I(p.Axis) << B(p.ProceedAtOnce) << F(p.JogSpeed) << I(p.JogAccel)
    << B(p.JogActive) << B(p.JogActiveLR) << F(p.JogSpeedLR) << I(p.JogAccelLR)
    << B(p.JogActiveUD) << F(p.JogSpeedUD) << I(p.JogAccelUD); o.End();
  o << I(p.JogAxisLR) << I(p.JogAxisUD) << B(p.WaitThisMove); o.End();       // p
}

// Walks the lines of a file; each Take checks the line's number of values.
class LineWalker {
 public:
  LineWalker(const std::vector<FileLine>& lines, TextCodec codec) : lines_(lines), codec_(codec) {}

  // The next line as a cursor over exactly count values; a missing line or
  // another count fails the read.
  ValueCursor Take(size_t count) {
    // On a missing line or a wrong count, the walker is marked failed, pos_ stays put, and the
    // returned cursor runs over empty_, so each read on it fails and gives 0 or an empty text.
    if (pos_ >= lines_.size() || lines_[pos_].size() != count) {
      failed_ = true;
      ValueCursor c(empty_, codec_);
      return c;
    }
    return ValueCursor(lines_[pos_++], codec_);
  }
  // The number of values on the next line; 0 when there is none.
  size_t PeekCount() const { return pos_ < lines_.size() ? lines_[pos_].size() : 0; }
  // Folds a cursor's failures into the walker; each block calls it after its last read, so that
  // range checks made with Fail count as well.
  void Note(const ValueCursor& c) { failed_ = failed_ || c.failed(); }
  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }

 private:
  const std::vector<FileLine>& lines_;
  TextCodec codec_;
  size_t pos_ = 0;
  bool failed_ = false;
  FileLine empty_;
};

void ReadRecord(LineWalker& w, ProgLine& p, float version) {
  {
    auto c = w.Take(2);  // a: the index is read and dropped
    c.I2();
    p.InstType = c.I2();
    // Unlike the sibling tool's import, an unknown instruction type fails the read here instead of
    // becoming kNone.
    if (!InRange(p.InstType, 0, 31)) c.Fail();
    w.Note(c);
  }
  { auto c = w.Take(3); p.FeedDist = c.I4(); p.FeedDist2 = c.I4(); p.SafetyLimitDist = c.I4(); w.Note(c); }
  { auto c = w.Take(3); p.FeedSpeed = c.R4(); p.FeedSpeed2 = c.R4(); p.ReturnSpeed = c.R4(); w.Note(c); }
  { auto c = w.Take(3); p.Direction = c.I2(); p.AccelRate = c.I4(); p.DecelRate = c.I4(); w.Note(c); }
  {
    auto c = w.Take(5);
    p.IOcond = c.I2();
    p.Duration = c.I4();
    p.GotoLine = c.I2();
    p.IOnum = c.I2();
    p.RepeatCount = c.I4();
    w.Note(c);
    // Older releases numbered the home and sensor inputs differently.
    if (NeedsInputCorrection(version)) {
      if ((p.InstType == kSeekHome && p.IOnum == 6) || (p.InstType == kFeedSensor && p.IOnum == 8))
        p.IOnum = 128;
    }
  }
  { auto c = w.Take(1); p.MsgText = c.T(); w.Note(c); }
  {
    auto c = w.Take(5);
    p.SubType = c.I2();
    p.HiLimit = c.I4();
    p.HiLimitFrac = c.I4();
    p.LoLimit = c.I4();
    p.LoLimitFrac = c.I4();
    w.Note(c);
  }
  {
    auto c = w.Take(4);
    p.MMIVar = c.I2();
    p.MMISpeedVar = c.I2();
    p.MMIDist2Var = c.I2();
    p.MMISpeed2Var = c.I2();
    // Each of the four variable numbers must be in 0..50; one outside that range fails the whole
    // read.
    for (int v : {p.MMIVar, p.MMISpeedVar, p.MMIDist2Var, p.MMISpeed2Var})
      if (!InRange(v, 0, 50)) c.Fail();
    w.Note(c);
  }
  {
    auto c = w.Take(5);
    p.DistFromMMI = c.B();
    p.SpeedFromMMI = c.B();
    p.Dist2FromMMI = c.B();
    p.Speed2FromMMI = c.B();
    p.UseMMI = c.B();
    w.Note(c);
  }
  {
    auto c = w.Take(6);
    p.Line1SpaceEaten = c.B();
    p.Line1Padded = c.B();
    p.Line2SpaceEaten = c.B();
    p.Line2Padded = c.B();
    p.Line3SpaceEaten = c.B();
    p.Line3Padded = c.B();
    w.Note(c);
  }
  {
    auto c = w.Take(4);
    p.SpareFlag2 = c.B();
    p.LevelMask = c.I2();
    p.CareMask = c.I2();
    p.AndInputs = c.B();
    w.Note(c);
  }
  { auto c = w.Take(3); p.MotorOn = c.B(); p.Amps = c.R4(); p.IdleCurrentCode = c.I2(); w.Note(c); }
  // Files up to version 1.0 hold eight menu entries per line, and index 8 then keeps its FreshLine
  // value.
  const int menuEntries = MenusHaveEightEntries(version) ? 8 : 9;
  {
    auto c = w.Take(menuEntries);
    for (int k = 0; k < menuEntries; ++k) p.MenuLine[k] = c.I2();
    w.Note(c);
  }
  {
    auto c = w.Take(menuEntries);
    for (int k = 0; k < menuEntries; ++k) p.MenuUsed[k] = c.B();
    w.Note(c);
  }
  {
    auto c = w.Take(11);
    p.Axis = c.I2();
    p.ProceedAtOnce = c.B();
    p.JogSpeed = c.R4();
    p.JogAccel = c.I4();
    p.JogActive = c.B();
    p.JogActiveLR = c.B();
    p.JogSpeedLR = c.R4();
    p.JogAccelLR = c.I4();
    p.JogActiveUD = c.B();
    p.JogSpeedUD = c.R4();
    p.JogAccelUD = c.I4();
    if (!InRange(p.Axis, 0, 8)) c.Fail();
    w.Note(c);
  }
  if (HasJogAxes(version)) {
    // Files from 1.12 hold line p; up to 1.19 it has two values and no wait flag, and WaitThisMove
    // is then off.
    const bool full = HasWaitThisMove(version);
    auto c = w.Take(full ? 3 : 2);
    p.JogAxisLR = c.I2();
    p.JogAxisUD = c.I2();
    p.WaitThisMove = full ? c.B() : kFalse;
    if (!InRange(p.JogAxisLR, 0, 8) || !InRange(p.JogAxisUD, 0, 8)) c.Fail();
    w.Note(c);
  }
  // The pulse minimum and the comment length are applied after reading rather than failing the
  // file; Duration has no upper cap here.
  if ((p.InstType == kSetOutput || p.InstType == kFeedSetOutput) && p.Duration < kMinPulse)
    p.Duration = kMinPulse;
  if (p.InstType == kComment && p.MsgText.size() > kMaxCommentLength)
    p.MsgText.truncate(kMaxCommentLength);
}

void ReadAxis(LineWalker& w, AxisConfig& a, int j, float version) {
  {
    auto c = w.Take(9);
    a.DriveModel[j] = c.I2();
    a.MotorCurrent[j] = c.R4();
    a.IdleCode[j] = c.I2();
    a.SprCode[j] = c.I2();
    a.StepsPerUnit[j] = c.I4();
    a.UnitName[j] = c.T();
    c.B();  // the units are always on after a read
    a.UseUnits[j] = kTrue;
    a.CustomSpr[j] = c.I4();
    a.LimitMode[j] = c.I2();
    if (!InRange(a.SprCode[j], 0, 16) || a.StepsPerUnit[j] <= 0 || a.CustomSpr[j] <= 0) c.Fail();
    w.Note(c);
  }
  // Servo currents appear only in files above 1.2106; older files keep the values from axesBefore,
  // which Read copies in first.
  if (HasServoCurrents(version)) {
    auto c = w.Take(2);
    a.ServoContCurrent[j] = c.R4();
    a.ServoPeakCurrent[j] = c.R4();
    w.Note(c);
  }
  // The motor current is only capped at the maximum of the drive model read from the same line; a
  // lower value is kept as it is.
  const float maxCurrent = MaxDriveCurrent(a.DriveModel[j]);
  if (maxCurrent < a.MotorCurrent[j]) a.MotorCurrent[j] = maxCurrent;
}

}  // namespace

// Each record that is read starts from this line, so fields an older file lacks keep the values
// ResetLineFields gives them.
ProgLine FreshLine() {
  ProgLine p{};
  ResetLineFields(p);
  p.InstType = kNone;
  return p;
}

int16_t ProgramFile::LimitBranchNumber(const QString& text) {
  // Example: a value of 12.5 rounds to 12; a result below 1 gives 1, and one above kLineCount
  // gives kLineCount.
  const int64_t v = RoundHalfEven(LeadingNumber(text));
  return static_cast<int16_t>(v < 1 ? 1 : v > kLineCount ? kLineCount : v);
}

QByteArray ProgramFile::Write(const AppState& st) {
  Out o;
  o << VersionText().toUtf8(); o.End();
  // Only HubModel 1 writes kTreskCode; any other value writes kUlvarCode.
  o << I(st.HubModel == 1 ? kTreskCode : kUlvarCode); o.End();
  for (int i = 0; i < kLineCount; ++i) WriteRecord(o, i, st.Prog[i]);
  const AxisConfig& a = st.Axes;
  for (int j = 0; j < 8; ++j) {
    o << I(a.DriveModel[j]) << F(a.MotorCurrent[j]) << I(a.IdleCode[j]) << I(a.SprCode[j])
      << I(a.StepsPerUnit[j]) << TextField(a.UnitName[j]) << B(a.UseUnits[j])
      << I(a.CustomSpr[j]) << I(a.LimitMode[j]);
    o.End();
    o << F(a.ServoContCurrent[j]) << F(a.ServoPeakCurrent[j]);
    o.End();
  }
  // The branch line is written zero-based: a branch text that gives 12 is written as 11, and Read
  // adds 1 back.
  o << I(st.LimitListIndex) << DoubleField(LimitBranchNumber(st.LimitBranchText) - 1.0);
  o.End();
  for (int j = 0; j < 8; ++j) {
    o << TextField(a.AxisName[j]);
    o.End();
  }
  // The port line is always there, so that line v is never taken for it.
  o << I(st.PortIndex >= 0 && st.PortIndex < 8 ? st.PortIndex : kNoPort);
  o.End();
  o << B(a.UnitsSame) << B(a.LimitsSame);
  o.End();
  return std::move(o.bytes());
}

std::optional<ProgramFileContent> ProgramFile::Read(QByteArrayView rest, float version,
                                                    const AxisConfig& axesBefore) {
  std::vector<FileLine> lines;
  // A quoted text that never closes fails the read before any line is taken.
  if (!SplitFileLines(rest, lines)) return std::nullopt;
  LineWalker w(lines, DetectCodec(rest));
  auto content = std::make_optional<ProgramFileContent>();
  ProgramFileContent& out = *content;

  {
    auto c = w.Take(1);
    const double code = c.R8();
    // The code is rounded and compared with kTreskCode; any other value, kUlvarCode included,
    // reads as model 0.
    out.hubModel = std::nearbyint(code) == kTreskCode ? 1 : 0;
    w.Note(c);
  }
  // The loop stops after the first failed record, because a line that did not match is left
  // unconsumed and the lines after it could no longer be read in step.
  for (int i = 0; i < kLineCount && !w.failed(); ++i) {
    out.lines[i] = FreshLine();
    ReadRecord(w, out.lines[i], version);
  }
  if (w.failed()) return std::nullopt;

  // The axes start as axesBefore, so fields absent from older files keep the configuration the
  // program had before.
  out.axes = axesBefore;
  for (int j = 0; j < 8; ++j) ReadAxis(w, out.axes, j, version);
  {
    auto c = w.Take(2);
    out.limitListIndex = c.I2();
    const double branch = std::nearbyint(c.R8()) + 1;
    if (!InRange(out.limitListIndex, 0, 2) || !(branch >= 1 && branch <= kLineCount)) c.Fail();
    out.limitBranchLine = static_cast<int16_t>(c.failed() ? 1 : branch);
    w.Note(c);
  }
  for (int j = 0; j < 8; ++j) {
    auto c = w.Take(1);
    out.axes.AxisName[j] = c.T();
    w.Note(c);
  }
  // Line u holds one value and is not used; files written while no port was
  // selected lack it, so a line of two values is line v.
  if (HasPortLine(version) && w.PeekCount() == 1) {
    auto c = w.Take(1);
    // The port value is read only so that a non-number fails the read; it is not stored.
    c.R8();
    w.Note(c);
  }
  // From version 1.17 the last line holds the units-same and limits-same flags; older files keep
  // those of axesBefore.
  if (HasSameFlags(version)) {
    auto c = w.Take(2);
    out.axes.UnitsSame = c.B();
    out.axes.LimitsSame = c.B();
    w.Note(c);
  }
  // Lines after the expected ones are not examined.
  if (w.failed()) return std::nullopt;
  return content;
}

}  // namespace kav
