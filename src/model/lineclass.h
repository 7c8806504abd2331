#pragma once
#include "model/appstate.h"

namespace kav {

// Line classes; line is a record index 0..200 (others give false).
bool IsMoveLine(const AppState& st, int line);
bool IsInstantLine(const AppState& st, int line);
bool IsBranchLine(const AppState& st, int line);
bool IsProceedMove(const AppState& st, int line);

// Pairs every End Repeat with its Repeat and numbers the loop counters.
void LinkRepeats(AppState& st);

}  // namespace kav
