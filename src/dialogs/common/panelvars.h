#pragma once
// The operator-panel variable lists of the dialogs, apart from their widgets.
#include <QStringList>
#include <cstdint>

#include "model/appstate.h"

namespace kav {

inline constexpr int kPanelVarCount = 50;

// The 50 names of MMIVarNames in index order; a list's index is the
// variable number stored in the line.
QStringList PanelVarNames(const AppState& st);

// The entry a list shows for a stored variable number: the number when it
// is 0..49, otherwise the first entry.
int PanelVarIndex(int stored);

// "Get ... from MMI" ticked: the list is enabled and the value's own entry
// controls disabled; not ticked: the other way round. A disabled control
// keeps its value.
struct PanelVarEnable {
  bool list = false;
  bool entry = true;
};
PanelVarEnable PanelVarEnabled(bool fromPanel);

// What OK writes: ticked, the variable and the flag True; not ticked, the
// flag False and the variable as it was.
void StorePanelVar(bool fromPanel, int index, int16_t& flag, int16_t& var);

}  // namespace kav
