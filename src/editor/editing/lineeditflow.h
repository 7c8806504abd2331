#pragma once
#include <functional>

#include "model/appstate.h"

namespace kav {

class InstDialogRegistry;
class PickProg;

// What the listing shows while a line is being edited; the model's
// ListingView does not carry these two. Either may be left empty.
struct RowMarks {
  std::function<void(int line, int type)> showPressedIcon;
  std::function<void(int line)> highlightDesc;
};

// Editing from the listing: a click on a row's icon opens the picker,
// Shift+click the line's dialog, and a drag copies a line. This is the only
// writer of CurLine. Nothing happens while a loaded program is being drawn
// or a download runs.
class LineEditFlow {
 public:
  LineEditFlow(AppState& st, InstDialogRegistry& dialogs, PickProg& picker, RowMarks marks = {});

  // A click on the icon of row (0..199); shift: the Shift key was down when
  // the button was released.
  void IconClicked(int row, bool shift);
  // The icon of row from was dropped onto row to.
  void LineDragged(int from, int to);
  // Opens the dialog of the current line's type; types without a dialog (or
  // whose dialog does not exist yet) open nothing.
  void ShowInstDialog();

  int CurLineType() const;

 private:
  AppState& st_;
  InstDialogRegistry& dialogs_;
  PickProg& picker_;
  RowMarks marks_;
};

}  // namespace kav
