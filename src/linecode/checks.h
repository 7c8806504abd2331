#pragma once
#include "model/appstate.h"

namespace kav {

class MessageService;

// The program checks a download runs, each a scan of lines 0 to 199. Unless
// told otherwise a check runs to the end, so the last offending line is the
// one reported. Verdicts carry what the message names; the wording lives in
// downloadmessages.h. The four checks that take a MessageService show one
// message per offending line themselves; the Download command's session
// ends with the command.

bool ProgHas(const AppState& st, int type);
// Some line is a change-speed Start/Stop (type 31, kind 1) on the axis.
bool ProgHasCS(const AppState& st, int axis);
bool ProgHasMMI(const AppState& st);

// Four-axis hub only.
bool BadMoveorMMIAxis(AppState& st, MessageService& msg);
bool In5678used(AppState& st, MessageService& msg);
bool IOpast5(AppState& st, MessageService& msg);
// Keeps inputs 1 to 4 of the multi-input lines on the hub's own inputs.
void FixMultiIn(AppState& st);

bool SetOutput4(AppState& st, MessageService& msg);

struct MMIVarVerdict {
  bool ok = true;
  int var = 0;
  int line = 0;  // 0-based
};
MMIVarVerdict ScanProgMMI(const AppState& st);

struct MMISpeedVerdict {
  bool ok = true;
  int axis = 0;
  int line = 0;  // 0-based
};
MMISpeedVerdict ScanMMIspeeds(const AppState& st);

struct MMITypeVerdict {
  bool ok = true;
  int var = 0;
  int line = 0;        // 0-based
  int promptLine = 0;  // 0-based
  bool speed = false;
};
MMITypeVerdict ScanMMItypes(const AppState& st);

struct NoneVerdict {
  bool ok = true;
  int line = 0;  // 1-based
  int axis = 0;  // 1-based
};
NoneVerdict CheckNone(const AppState& st);

bool CallsOK(const AppState& st);
bool ReturnsOK(const AppState& st);

struct ConcurrentVerdict {
  bool ok = true;
  int axis = 0;    // axis index
  int first = 0;   // 1-based
  int second = 0;  // 1-based
};
ConcurrentVerdict ScanConcurrent(const AppState& st);

int16_t CountRepeats(const AppState& st);
int16_t CountEndRepeats(const AppState& st);
bool ERbeforeRP(const AppState& st);

// Checks that keep the line code sound.
struct LineVerdict {
  bool ok = true;
  int line = 0;  // 0-based
};
// Every Reset Repeat Loop names a Repeat line of the program.
LineVerdict ResetLoopTargetsOK(const AppState& st);
// Every branch the hub may take (Go To, If, Call, a safety-limit branch, a
// yes/no prompt, the used keys of a menu) lands on a line of the program.
LineVerdict BranchTargetsOK(const AppState& st);

// Compiles the program as a download would, on a copy: the first line whose
// values do not fit their fields unchanged, and the bytes the string pool
// will take with its closing zero byte.
struct CodeVerdict {
  bool ok = true;
  int line = 0;  // 0-based, the first offending line
  int poolBytes = 0;
};
CodeVerdict CheckLineCode(const AppState& st);

}  // namespace kav
