/*
 * Turns the listing's clicks and drags into edits: a click sets CurLine, shows the marks and opens
 * the picker, Shift+click opens the line's dialog instead, and a drag is handed to the copy
 * handler. The marks are optional callbacks; each is checked before it is called.
 */
#include "editor/editing/lineeditflow.h"

#include "dialogs/common/instdialogregistry.h"
#include "editor/editing/pickprog.h"
#include "editor/editing/pickerlogic.h"

namespace kav {

LineEditFlow::LineEditFlow(AppState& st, InstDialogRegistry& dialogs, PickProg& picker,
                           RowMarks marks)
    : st_(st), dialogs_(dialogs), picker_(picker), marks_(std::move(marks)) {}

int LineEditFlow::CurLineType() const {
  const int line = st_.CurLine;
  // A CurLine outside the listing reads as kNone.
  return line >= 0 && line < kLineCount ? int{st_.Prog[line].InstType} : int{kNone};
}

void LineEditFlow::IconClicked(int row, bool shift) {
  if (row < 0 || row >= kLineCount || EditingBlocked(st_)) return;
  // CurLine is set first because the marks, the picker and the dialog all work on the current
  // line.
  st_.CurLine = static_cast<int16_t>(row);
  if (marks_.showPressedIcon) marks_.showPressedIcon(row, CurLineType());
  if (marks_.highlightDesc) marks_.highlightDesc(row);
  if (!shift) {
    picker_.ShowFor(row);
  } else {
    ShowInstDialog();
    st_.View().MarkConcurrent();
  }
  // Redrawn after the picker or dialog call, with whatever type the line has by then.
  st_.View().ShowLineIcon(st_.CurLine, CurLineType());
}

void LineEditFlow::ShowInstDialog() {
  if (EditingBlocked(st_)) return;
  if (marks_.highlightDesc) marks_.highlightDesc(st_.CurLine);
  // The type before the dialog is kept so AfterInstDialog can tell which redraw the line needs.
  const int type = CurLineType();
  if (!TypeHasNoDialog(type)) {
    if (InstDialog* dlg = dialogs_.DialogForType(type)) dlg->ShowModal();
  }
  AfterInstDialog(st_, type);
}

void LineEditFlow::LineDragged(int from, int to) { CopyLineAsked(st_, from, to); }

}  // namespace kav
