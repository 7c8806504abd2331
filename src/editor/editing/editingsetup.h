#pragma once
#include <QWidget>

#include "dialogs/common/instdialogregistry.h"
#include "editor/editing/pickprog.h"
#include "editor/editing/lineeditflow.h"
#include "model/appstate.h"

namespace kav {

// The editing parts of the running program: the instruction dialogs, the
// picker and the edit flow. The picker and the dialogs open over `parent`
// (the main window); `marks` shows the pressed icon and the highlighted row
// there while a line is edited. The program connects the listing's events to
// Flow() and the limit controls to the limit-branch handlers.
class EditingSetup {
 public:
  EditingSetup(AppState& st, HelpFunction help, QWidget* parent = nullptr, RowMarks marks = {});

  AppState& State() { return st_; }
  // The later instruction dialogs register here.
  InstDialogRegistry& Dialogs() { return dialogs_; }
  PickProg& Picker() { return picker_; }
  LineEditFlow& Flow() { return flow_; }

 private:
  AppState& st_;
  InstDialogRegistry dialogs_;
  PickProg picker_;
  LineEditFlow flow_;
};

}  // namespace kav
