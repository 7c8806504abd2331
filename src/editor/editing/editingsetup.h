#pragma once
#include <QObject>
#include <functional>

#include "dialogs/common/instdialogregistry.h"
#include "editor/editing/pickprog.h"
#include "editor/editing/lineeditflow.h"
#include "model/appstate.h"

namespace kav {

class LongForm;
struct MainWindowHooks;

// The editing parts of the running program: the instruction dialogs, the
// picker and the edit flow, wired to the main window. The picker and the
// dialogs open over `parent` (the main window). Fill the window's hooks with
// InstallHooks and connect its limit controls.
class EditingSetup {
 public:
  EditingSetup(AppState& st, HelpFunction help, QWidget* parent = nullptr);

  // The later instruction dialogs register here.
  InstDialogRegistry& Dialogs() { return dialogs_; }
  PickProg& Picker() { return picker_; }
  LineEditFlow& Flow() { return flow_; }

  // Icon click and drag of the listing. window gives the main window once it
  // exists (for the pressed icon and the highlighted row).
  void InstallHooks(MainWindowHooks& hooks, std::function<LongForm*()> window);

  // The limit list and box of the main window: their events run the
  // limit-branch handlers.
  void ConnectLimitControls(LongForm& form);

 private:
  AppState& st_;
  std::function<LongForm*()> window_;
  QObject connections_;  // the limit controls' connections end with this object
  InstDialogRegistry dialogs_;
  PickProg picker_;
  LineEditFlow flow_;
};

}  // namespace kav
