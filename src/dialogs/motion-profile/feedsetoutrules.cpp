/*
 * Converts between a Feed & Set Output program line and the dialog's fields, and derives which
 * output buttons an axis's drive offers. Load reads the move, output number, condition and pulse
 * width, correcting the line's output number and duration in place. CleanUp normalises the first
 * distance and then the second against it. Store writes the fields back with the output number,
 * condition and duration limited to what the line accepts. The pulse width is shown in
 * milliseconds but stored in units of 2 ms. AnalysisInput copies the fields the analysis needs.
 */
#include "dialogs/motion-profile/feedsetoutrules.h"

#include <algorithm>

#include "dialogs/common/axislist.h"
#include "model/models.h"
#include "model/numconv.h"

namespace kav {

bool FeedSetOutRules::CORVA_Ixo(const AppState& st, int axis) { return EntryCaps(st, axis).corvaIxo; }

bool HasExtendedOutputs(const AppState& st, int axis) {
  return FeedSetOutRules::CORVA_Ixo(st, axis) || EntryCaps(st, axis).corvaWX || EntryCaps(st, axis).corvaJX;
}

OutputButtons OutputButtonsFor(const AppState& st, int axis) {
  OutputButtons b;
  const int m = DriveModelOf(st, axis);
  // Extended editions are tested first, so they get all seven buttons even when their caps also
  // report three inputs.
  if (HasExtendedOutputs(st, axis)) {
    b.shown = {0, 1, 2, 3, 128, 129, 130};
    b.frameWidth = 2115;
    b.frameHeight = 915;
  } else if (EntryCaps(st, axis).threeInputs) {
    b.shown = {0};
    b.frameWidth = 900;
    b.frameHeight = 615;
  } else if (FourOutputs(st, axis)) {
    b.shown = {0, 1, 2, 3};
    b.frameWidth = 2115;
    b.frameHeight = 615;
  } else {
    b.shown = {0, 1, 2};
    b.frameWidth = 1635;
    b.frameHeight = 615;
  }
  // Drive models 10, 12, 14, 15, 16 and 18 caption the first three buttons Y1 to Y3; every other
  // model uses 1 to 3.
  const bool yNames = m == 10 || m == 12 || m == 14 || m == 15 || m == 16 || m == 18;
  b.captions = yNames ? std::array<QString, 3>{"Y1", "Y2", "Y3"} : std::array<QString, 3>{"1", "2", "3"};
  return b;
}

int OutputNumberOnLoad(int ioNum, const AppState& st, int axis) {
  // Accepted here are 0..3 and 128..130, so 129 stays while 5 or 131 becomes 0.
  if (HasExtendedOutputs(st, axis)) return (ioNum < 0 || (ioNum >= 4 && ioNum <= 127) || ioNum > 130) ? 0 : ioNum;
  const int top = FourOutputs(st, axis) ? 3 : 2;
  // For example, a stored 3 on a three-output drive (top 2) loads as 0.
  return (ioNum < 0 || ioNum > top) ? 0 : ioNum;
}

int OutputNumberOnStore(int ioNum, const AppState& st, int axis) {
  if (HasExtendedOutputs(st, axis)) return ioNum;
  const int top = FourOutputs(st, axis) ? 3 : 2;
  return ioNum > top ? 0 : ioNum;
}

QString CleanUpPulseWidth(const QString& typed) {
  float v = static_cast<float>(LeadingNumber(typed));
  // Written as a negated test so that a NaN from unreadable text also becomes 2. For example,
  // "1.2" gives 2, "600" gives 500 and "7.5" rounds half-even to 8.
  if (!(v >= 2)) v = 2;
  if (v > 500) v = 500;
  return IntText(RoundHalfEven(v));
}

int32_t DurationFromPulse(const QString& pwText) {
  // The clamp keeps the halved value inside int64 before rounding. For example, "5" gives 2.5,
  // which rounds half-even to 2, so the line stores 2 and reloads as "4".
  const double ms = std::clamp(LeadingNumber(pwText), -1e9, 1e9);
  return static_cast<int32_t>(std::clamp<int64_t>(RoundHalfEven(ms / 2), 1, 250));
}

int LevelOfCondition(int condition) {
  if (condition == kOutHighPulse) return kOutHigh;
  if (condition == kOutLowPulse) return kOutLow;
  return condition;
}

FeedSetOutRules::Fields FeedSetOutRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.move = LoadMove(line, QStringLiteral("FeedSetOut"), st);
  // The Speed2FromMMI flag holds the choice between at a distance and at the end of the move.
  f.atDist = IsSet(line.Speed2FromMMI);
  line.IOnum = static_cast<int16_t>(OutputNumberOnLoad(line.IOnum, st, f.move.axis));
  f.ioNum = line.IOnum;
  f.condition = ChoiceIndex(line.IOcond, 4);  // a condition outside 0..3: the first
  // A duration below one unit becomes 1, so the box shows at least "2". The 64-bit product cannot
  // overflow for any int32 duration.
  if (line.Duration < 1) line.Duration = 1;
  f.pwText = IntText(static_cast<int64_t>(line.Duration) * 2);
  return f;
}

FeedSetOutRules::Fields FeedSetOutRules::CleanUp(const Fields& in, const AppState& st) const {
  Fields f = in;
  // The first distance is cleaned first because CleanUpDist2 takes its cleaned step count.
  const DistFix d = CleanUpDist(f.move.distText, st.Axes, f.move.axis);
  f.move.dist = d.steps;
  f.move.distText = d.text;
  const DistFix d2 = CleanUpDist2(f.move.dist2Text, st.Axes, f.move.axis, f.move.dist);
  f.move.dist2 = d2.steps;
  f.move.dist2Text = d2.text;
  return f;
}

void FeedSetOutRules::Store(const Fields& f, ProgLine& line, AppState& st) const {
  StoreMove(f.move, line, /*withDirection=*/true, /*withDist2Var=*/true);
  // Set after StoreMove, so the cleaned step counts stand whatever StoreMove writes.
  line.FeedDist = f.move.dist;
  line.FeedDist2 = f.move.dist2;
  line.Speed2FromMMI = ToFlag(f.atDist);
  line.IOnum = static_cast<int16_t>(OutputNumberOnStore(f.ioNum, st, line.Axis));
  line.IOcond = static_cast<int16_t>(std::clamp(f.condition, 0, 3));
  line.Duration = DurationFromPulse(f.pwText);
}

OutputInput FeedSetOutRules::AnalysisInput(const Fields& f) {
  OutputInput in;
  in.move.axis = f.move.axis;
  in.move.speedBar = f.move.speedBar;
  in.move.accelBar = f.move.accelBar;
  in.move.decelBar = f.move.decelBar;
  in.move.dist = f.move.dist;
  in.move.dist2 = f.move.dist2;
  in.move.distFromMMI = f.move.distFromMMI;
  in.move.speedFromMMI = f.move.speedFromMMI;
  in.dist2FromMMI = f.move.dist2FromMMI;
  in.atDist = f.atDist;
  in.condition = f.condition;
  // The analysis uses the typed width as a number, not the stored 2 ms units.
  in.pulseMs = LeadingNumber(f.pwText);
  return in;
}

}  // namespace kav
