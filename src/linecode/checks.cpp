/*
 * Scans the program lines in AppState::Prog for the Download checks and reports on them. Each
 * check returns a boolean, a count, or a verdict struct whose default values mean the program
 * passed. Most scans overwrite their verdict at each offending line. ScanConcurrent,
 * ResetLoopTargetsOK and BranchTargetsOK instead return at the first offending line, and
 * CheckLineCode keeps the first. FixMultiIn is the only function here that changes the program.
 * CheckLineCode compiles a copy, so the caller's string pool and view are left as they were.
 */
#include "linecode/checks.h"

#include <array>
#include <bitset>

#include "linecode/codelength.h"
#include "linecode/downloadmessages.h"
#include "linecode/linecode.h"
#include "linecode/movecode.h"
#include "linecode/textcode.h"
#include "model/lineclass.h"
#include "model/messages.h"
#include "model/models.h"
#include "model/units.h"

namespace kav {
namespace {

bool OneOf(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (v == x) return true;
  return false;
}

bool IsPlainMove(int type) { return OneOf(type, {0, 1, 2, 3, 15, 24}); }
// Prompt kinds 0, 1 and 2 fill a variable with a value, and ScanMMItypes ties them to distance,
// speed and repeat count in that order.
bool IsValuePrompt(const ProgLine& p) { return p.InstType == kMMIPrompt && p.SubType >= 0 && p.SubType <= 2; }

// Operator-panel variables as a set; indexes outside 0..255 never match.
class VarSet {
 public:
  // Out-of-range indexes are dropped here, and Has answers false for them, so a read of such a
  // variable always counts as unfilled.
  void Mark(int v) {
    if (v >= 0 && v < 256) bits_.set(v);
  }
  bool Has(int v) const { return v >= 0 && v < 256 && bits_.test(v); }

 private:
  std::bitset<256> bits_;
};

}  // namespace

bool ProgHas(const AppState& st, int type) {
  for (int i = 0; i < kLineCount; ++i)
    if (st.Prog[i].InstType == type) return true;
  return false;
}

bool ProgHasCS(const AppState& st, int axis) {
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    if (p.InstType == kStartStop && p.SubType == kChangeSpeed && p.Axis == axis) return true;
  }
  return false;
}

bool ProgHasMMI(const AppState& st) {
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    const int t = p.InstType;
    if (IsPlainMove(t) && (IsSet(p.DistFromMMI) || IsSet(p.SpeedFromMMI))) return true;
    if (OneOf(t, {5, 7, 10, 18}) && IsSet(p.UseMMI)) return true;
    // Any prompt line counts, whatever its kind, even one that fills no variable.
    if (t == kMMIPrompt) return true;
    if (t == kFeedSetOutput && (IsSet(p.DistFromMMI) || IsSet(p.SpeedFromMMI) || IsSet(p.Dist2FromMMI)))
      return true;
    if (t == kFeedLengthSpeedChange && (IsSet(p.DistFromMMI) || IsSet(p.SpeedFromMMI) ||
                                        IsSet(p.Dist2FromMMI) || IsSet(p.Speed2FromMMI)))
      return true;
  }
  return false;
}

bool BadMoveorMMIAxis(AppState& st, MessageService& msg) {
  bool refused = false;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    const bool axisLine = OneOf(p.InstType, {0, 1, 2, 3, 12, 15, 17, 19, 21, 27, 30}) ||
                          (p.InstType == kMMIPrompt && (p.SubType == 0 || p.SubType == 1));
    // Axis indexes 0 to 3 are the four axes, so index 4 and above is refused on these lines.
    // Prompt kinds 0 and 1 are the only prompt kinds that name an axis here.
    if (axisLine && p.Axis >= 4) {
      msg.Show(MsgFourAxisHub(st, i, p.Axis));
      refused = true;
    }
  }
  return refused;
}

bool IOpast5(AppState& st, MessageService& msg) {
  bool refused = false;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    // Index 4 itself is let through on these I/O lines; CheckNone also treats index 4 on them as
    // the four-axis hub's own I/O.
    if (OneOf(p.InstType, {5, 9, 10}) && p.Axis > 4) {
      msg.Show(MsgFourAxisHub(st, i, p.Axis));
      refused = true;
    }
  }
  return refused;
}

bool In5678used(AppState& st, MessageService& msg) {
  bool refused = false;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    // IOnum counts from 0, so anything above 3 is the fifth input or later. For example, IOnum 4
    // is reported as input 5.
    if (OneOf(p.InstType, {5, 10}) && p.Axis == 4 && p.IOnum > 3) {
      msg.Show(MsgHubInput(i, p.IOnum));
      refused = true;
    }
  }
  return refused;
}

void FixMultiIn(AppState& st) {
  for (int i = 0; i < kLineCount; ++i) {
    ProgLine& p = st.Prog[i];
    if (OneOf(p.InstType, {20, 23}) && p.Axis == 4) {
      // Only the low four bits are kept, one for each on-board input. For example, a mask of 0x3A
      // becomes 0x0A.
      p.LevelMask &= 0x0F;
      p.CareMask &= 0x0F;
    }
  }
}

bool SetOutput4(AppState& st, MessageService& msg) {
  bool refused = false;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    // IOnum 3 and above means output 4 or later. It is refused unless AxisHasOutput4 allows it for
    // the line's axis.
    if (p.InstType == kSetOutput && p.IOnum >= 3 && !AxisHasOutput4(st, p.Axis)) {
      msg.Show(MsgOutput4(i));
      refused = true;
    }
  }
  return refused;
}

// The first pass collects every filled variable before any read is tested, so a prompt placed
// after the line that reads its variable still counts as filling it.
MMIVarVerdict ScanProgMMI(const AppState& st) {
  VarSet filled;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    if (IsValuePrompt(p) || p.InstType == kLearnPosition) filled.Mark(p.MMIVar);
  }
  MMIVarVerdict v;
  auto read = [&](int var, int line) {
    if (!filled.Has(var)) v = {false, var, line};
  };
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    const int t = p.InstType;
    if (IsPlainMove(t) || t == kFeedSetOutput || t == kFeedLengthSpeedChange) {
      if (IsSet(p.DistFromMMI)) read(p.MMIVar, i);
      if (IsSet(p.SpeedFromMMI)) read(p.MMISpeedVar, i);
      // Only these two feed types have a second distance field, and only the length-speed-change
      // type also has a second speed field.
      if (t != kFeedSetOutput && t != kFeedLengthSpeedChange) continue;
      if (IsSet(p.Dist2FromMMI)) read(p.MMIDist2Var, i);
      if (t == kFeedLengthSpeedChange && IsSet(p.Speed2FromMMI)) read(p.MMISpeed2Var, i);
    } else if (t == kRepeat && IsSet(p.UseMMI)) {
      read(p.MMIVar, i);
    }
  }
  return v;
}

MMISpeedVerdict ScanMMIspeeds(const AppState& st) {
  MMISpeedVerdict v;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    if (p.InstType != kMMIPrompt || p.SubType != 1) continue;
    const int axis = p.Axis;
    // An axis outside the slots gets 0 here, so its speed prompt is always refused.
    const int32_t perUnit = axis >= 0 && axis < kAxisSlots ? st.Axes.StepsPerUnit[axis] : 0;
    // Without a steps-per-unit the ratio is not defined: such a prompt cannot
    // be scaled either.
    if (perUnit <= 0 || static_cast<double>(StepsPerRev(st.Axes, axis)) / perUnit > 40.0)
      v = {false, axis, i};
  }
  return v;
}

// Every line is paired with every value prompt. A variable read as one kind but filled by a prompt
// of another kind gives a verdict, and the speed flag records which field of the line did the
// reading.
MMITypeVerdict ScanMMItypes(const AppState& st) {
  MMITypeVerdict v;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    for (int k = 0; k < kLineCount; ++k) {
      const ProgLine& q = st.Prog[k];
      if (!IsValuePrompt(q)) continue;
      if (IsPlainMove(p.InstType)) {
        if (IsSet(p.DistFromMMI) && q.MMIVar == p.MMIVar && q.SubType != 0)
          v = {false, p.MMIVar, i, k, false};
        if (IsSet(p.SpeedFromMMI) && q.MMIVar == p.MMISpeedVar && q.SubType != 1)
          v = {false, p.MMISpeedVar, i, k, true};
      } else if (p.InstType == kRepeat && IsSet(p.UseMMI) && q.MMIVar == p.MMIVar && q.SubType != 2) {
        v = {false, p.MMIVar, i, k, false};
      }
    }
  }
  return v;
}

NoneVerdict CheckNone(const AppState& st) {
  NoneVerdict v;
  // Model index 1 is the four-axis hub, the same test CheckProgram uses to gate the four-axis
  // checks.
  const bool fourAxis = HubModelIndex(st) == 1;
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    const int t = p.InstType;
    if (OneOf(t, {4, 6, 7, 8, 11, 13, 25, 28, 29})) continue;
    auto offend = [&](int axis) {
      // Drive model 0 is the one the message calls "none". The verdict's line and axis are stored
      // 1-based.
      if (DriveModelOf(st, axis) == 0) v = {false, i + 1, axis + 1};
    };
    if (t == kMMIPrompt) {
      if (p.SubType == 0 || p.SubType == 1) offend(p.Axis);
      if (p.SubType == 4) {
        if (IsSet(p.JogActiveLR)) offend(p.JogAxisLR);
        if (IsSet(p.JogActiveUD)) offend(p.JogAxisUD);
      }
      continue;
    }
    // "Stop all motion" names no axis.
    if (t == kStartStop && p.SubType == kStopAllMotion) continue;
    // On the four-axis hub, I/O lines on index 4 use the hub's own I/O and need no drive.
    if (fourAxis && OneOf(t, {5, 9, 10, 20, 23}) && p.Axis == 4) continue;
    offend(p.Axis);
  }
  return v;
}

// Only presence is tested, not pairing: one Call and one Return anywhere in the program pass both
// checks.
bool CallsOK(const AppState& st) { return !(ProgHas(st, kCall) && !ProgHas(st, kReturn)); }
bool ReturnsOK(const AppState& st) { return !(ProgHas(st, kReturn) && !ProgHas(st, kCall)); }

// From each proceed move, the walk goes forward over instant lines and further proceed moves. The
// same-axis test comes before the break tests, so a waiting move on the same axis is also caught.
// For example, a proceed move at index 3, an instant line at 4 and a move on the same axis at 5
// give first 4 and second 6.
ConcurrentVerdict ScanConcurrent(const AppState& st) {
  for (int i = 0; i < kLineCount - 1; ++i) {
    if (!IsProceedMove(st, i)) continue;
    for (int j = i + 1; j < kLineCount; ++j) {
      const bool move = IsMoveLine(st, j);
      if (move && st.Prog[j].Axis == st.Prog[i].Axis) return {false, st.Prog[i].Axis, i + 1, j + 1};
      if (!IsInstantLine(st, j) && !move) break;
      if (move && !IsProceedMove(st, j)) break;
    }
  }
  return {};
}

int16_t CountRepeats(const AppState& st) {
  int16_t n = 0;
  for (int i = 0; i < kLineCount; ++i) n += st.Prog[i].InstType == kRepeat;
  return n;
}

int16_t CountEndRepeats(const AppState& st) {
  int16_t n = 0;
  for (int i = 0; i < kLineCount; ++i) n += st.Prog[i].InstType == kEndRepeat;
  return n;
}

bool ERbeforeRP(const AppState& st) {
  for (int i = 0; i < kLineCount; ++i)
    if (st.Prog[i].InstType == kEndRepeat && st.Prog[i].GotoLine == kNoTarget) return true;
  return false;
}

LineVerdict ResetLoopTargetsOK(const AppState& st) {
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    if (p.InstType != kResetLoop) continue;
    // The range test comes first so that Prog is never indexed with a target outside the program.
    if (p.GotoLine < 0 || p.GotoLine >= kLineCount || st.Prog[p.GotoLine].InstType != kRepeat)
      return {false, i};
  }
  return {};
}

LineVerdict BranchTargetsOK(const AppState& st) {
  auto inProgram = [](int t) { return t >= 0 && t < kLineCount; };
  for (int i = 0; i < kLineCount; ++i) {
    const ProgLine& p = st.Prog[i];
    const int t = p.InstType;
    bool ok = true;
    if (OneOf(t, {6, 10, 20, 24, 28, 30}) || (t == kMMIPrompt && p.SubType == 5)) ok = inProgram(p.GotoLine);
    if (t == kMMIPrompt && p.SubType == 6)
      for (int k = 1; k <= 8; ++k)
        if (IsSet(p.MenuUsed[k]) && !inProgram(p.MenuLine[k])) ok = false;
    if (!ok) return {false, i};
  }
  return {};
}

CodeVerdict CheckLineCode(const AppState& st) {
  AppState copy = st;
  // The copy is pointed at NullView() and its pool is emptied, so after all lines are compiled the
  // pool holds only the texts of this program.
  copy.view = &NullView();
  copy.StringPool.clear();
  copy.PoolLen = 0;
  CodeVerdict v;
  for (int i = 0; i < kLineCount; ++i) {
    FitReport fit;
    const HubLineCode code = Compile(copy, i, &fit);
    // A line fails when a value did not fit its field or when its code is longer than the 32-byte
    // slot. The v.ok test keeps the first such line.
    if ((!fit.ok || code.size() > kSlotSize) && v.ok) v = {false, i, 0};
  }
  // For example, 12 bytes of prompt text give a poolBytes of 13.
  v.poolBytes = static_cast<int>(copy.StringPool.size()) + 1;  // and the closing zero byte
  return v;
}

}  // namespace kav
