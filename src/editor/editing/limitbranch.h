#pragma once
#include <QColor>
#include <QString>

#include "model/appstate.h"

namespace kav {

// The limit setting of the main window: what the hub does when a drive runs
// into a limit switch (LimitListIndex: 0 halt, 1 branch to line number, 2
// continue) and the 1-based line to branch to (LimitBranchText). While
// "branch to line number" is chosen the target row shows the cyan mark;
// LimitBranchLine remembers which row was last marked. The window's two
// controls mirror the state and call these handlers; none of them sets
// ProgChanged. Which row is the target is the listing's rule
// (LimitTargetRow in editor/listing/listingrules.h).

inline constexpr int kLimitBranchToLine = 1;

// LimitBranch lost the focus with `typed` in it: the number is read, rounded
// and clipped to 1..200, written back, and the mark moves from the old row to
// the new one (nothing is redrawn when the number did not change). Returns
// the text the box shows now.
QString LimitBranchLostFocus(AppState& st, const QString& typed);

// The program set the box (file load, upload): the same as typing it, so the
// mark and LimitBranchLine always follow the box.
void ApplyLimitBranchText(AppState& st, const QString& text);

// LimitList's index changed (by the user or the program): the box is
// enabled only for "branch to line number" and the target row gains or loses
// its mark. An index outside 0..2 counts as 0 (halt).
void LimitListClicked(AppState& st, int index);

// What the box looks like for the list's index.
bool LimitBranchEnabled(int listIndex);
QColor LimitBranchBackground(int listIndex);

}  // namespace kav
