/*
 * Keeps the limit-branch state in AppState in step with the window's box and list, telling the
 * view when the setting changes and redrawing the rows that gain or lose the mark.
 */
#include "editor/editing/limitbranch.h"

#include "model/lineedit.h"
#include "model/numconv.h"

namespace kav {
namespace {

// Rows outside the listing are skipped, so an old LimitBranchLine of 0 (row -1) redraws nothing.
void RedrawRow(AppState& st, int row) {
  if (row < 0 || row >= kLineCount) return;
  st.View().ShowLineText(row);
  st.View().ShowLineIcon(row, st.Prog[row].InstType);
}

}  // namespace

QString LimitBranchLostFocus(AppState& st, const QString& typed) {
  const int v = LimitBranchValue(typed);
  const QString shown = IntText(v);
  // Compared before the text is overwritten, so a new spelling of the same number still counts as
  // a change.
  const bool textChanged = shown != st.LimitBranchText;
  st.LimitBranchText = shown;
  if (v != st.LimitBranchLine) {
    // The old row is taken before LimitBranchLine is overwritten, so both the row losing the mark
    // and the row gaining it are redrawn.
    const int oldRow = st.LimitBranchLine - 1;
    st.LimitBranchLine = static_cast<int16_t>(v);
    st.View().LimitSettingChanged();
    RedrawRow(st, oldRow);
    RedrawRow(st, v - 1);
  } else if (textChanged) {
    st.View().LimitSettingChanged();
  }
  return shown;
}

void ApplyLimitBranchText(AppState& st, const QString& text) { LimitBranchLostFocus(st, text); }

void LimitListClicked(AppState& st, int index) {
  if (index < 0 || index > 2) index = 0;
  st.LimitListIndex = static_cast<int16_t>(index);
  st.View().LimitSettingChanged();
  // The target row is read from the stored text, not from LimitBranchLine.
  const int row = LimitBranchValue(st.LimitBranchText) - 1;
  if (row < 0 || row >= kLineCount) return;
  st.View().ShowLineIcon(row, st.Prog[row].InstType);
  st.View().ShowLineText(row);
}

bool LimitBranchEnabled(int listIndex) { return listIndex == kLimitBranchToLine; }

QColor LimitBranchBackground(int listIndex) {
  return LimitBranchEnabled(listIndex) ? QColor(170, 255, 255) : QColor(255, 255, 255);
}

}  // namespace kav
