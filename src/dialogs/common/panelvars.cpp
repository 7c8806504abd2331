/*
 * Panel-variable helpers without widgets: the names from the state, the list index for a stored
 * number, the enabled states and OK's write-back.
 */
#include "dialogs/common/panelvars.h"

#include "dialogs/common/axislist.h"
#include "model/flags.h"

namespace kav {

QStringList PanelVarNames(const AppState& st) {
  QStringList names;
  for (int k = 0; k < kPanelVarCount; ++k) names << st.MMIVarNames[k];
  return names;
}

int PanelVarIndex(int stored) { return ChoiceIndex(stored, kPanelVarCount); }

// The list is enabled exactly when the value comes from the panel; the entries the reverse.
PanelVarEnable PanelVarEnabled(bool fromPanel) { return PanelVarEnable{fromPanel, !fromPanel}; }

void StorePanelVar(bool fromPanel, int index, int16_t& flag, int16_t& var) {
  if (fromPanel) {
    // The index passes through PanelVarIndex again, so a number outside 0..49 stores the first
    // entry's.
    var = static_cast<int16_t>(PanelVarIndex(index));
    flag = kTrue;
  } else {
    flag = kFalse;
  }
}

}  // namespace kav
