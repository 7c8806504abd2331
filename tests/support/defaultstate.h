#pragma once
// The state a test starts from.
#include "model/appstate.h"

namespace kav::test {

// A program as the main window's start-up leaves it: the panel-variable
// names, the default drives and an empty program.
inline void DefaultState(AppState& st) {
  FillMMINames(st);
  InitHardware(st.Axes);
  InitProg(st);
}

inline AppState DefaultState() {
  AppState st;
  DefaultState(st);
  return st;
}

}  // namespace kav::test
