/*
 * Classifies program lines by instruction type code and links Repeat and End Repeat lines. The
 * class tests read only st.Prog and answer false for record indexes outside 0..kRecordCount-1.
 * LinkRepeats walks the lines in order, keeping a stack of open Repeats.
 */
#include "model/lineclass.h"

#include <vector>

namespace kav {

namespace {
bool ValidLine(int line) { return line >= 0 && line < kRecordCount; }
}  // namespace

bool IsMoveLine(const AppState& st, int line) {
  if (!ValidLine(line)) return false;
  switch (st.Prog[line].InstType) {
    case 0: case 1: case 2: case 3: case 12: case 15: case 21: case 22: case 24: return true;
    default: return false;
  }
}

bool IsInstantLine(const AppState& st, int line) {
  if (!ValidLine(line)) return false;
  switch (st.Prog[line].InstType) {
    case 4: case 9: case 11: case 13: case 14: case 30: return true;
    default: return false;
  }
}

bool IsBranchLine(const AppState& st, int line) {
  if (!ValidLine(line)) return false;
  const ProgLine& l = st.Prog[line];
  switch (l.InstType) {
    case 24: case 10: case 30: case 20: return true;
    // Type 14 counts as a branch only with sub-type 5.
    case 14: return l.SubType == 5;
    default: return false;
  }
}

bool IsProceedMove(const AppState& st, int line) {
  return IsMoveLine(st, line) && IsSet(st.Prog[line].ProceedAtOnce);
}

void LinkRepeats(AppState& st) {
  // The open Repeat lines, innermost last.
  std::vector<int> OpenRepeats;
  OpenRepeats.reserve(kLineCount);
  int16_t counter = 0;
  for (int i = 0; i < kLineCount; ++i) {
    ProgLine& l = st.Prog[i];
    if (l.InstType == kRepeat) {
      OpenRepeats.push_back(i);
      l.CounterNum = counter++;
    } else if (l.InstType == kEndRepeat) {
      if (!OpenRepeats.empty()) {
        const int r = OpenRepeats.back();
        OpenRepeats.pop_back();
        l.GotoLine = static_cast<int16_t>(r);
        l.CounterNum = st.Prog[r].CounterNum;
        l.ProceedAtOnce = st.Prog[r].ProceedAtOnce;
      } else {
        l.GotoLine = kNoTarget;
      }
    }
  }
}

}  // namespace kav
