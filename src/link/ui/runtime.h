#pragma once
#include <QPointer>
#include <memory>

#include "editor/mainwindow/mainwindowhooks.h"
#include "link/hublink.h"
#include "link/receivehandler.h"
#include "link/runwindow.h"
#include "link/runwindows/execstatus.h"
#include "link/runwindows/fakemmi.h"
#include "link/runwindows/servofault.h"
#include "link/terminal/vqlterm.h"

namespace kav {

// The run-time side of the link over Qt: Execute with its run windows, the
// receive handler on the port's receive event, the drive-fault window and
// the drive terminal. Windows are created on first use and made again after
// they were closed from their frame.
class RunTime {
 public:
  RunTime(AppState& st, HubLink& link);
  ~RunTime();

  // Binds "execbutton", openTerminal and resetLinkState.
  void BindHooks(MainWindowHooks& hooks);

  // The Execute button.
  void Execute();
  // Ctrl+T (the main window checked the firmware).
  void OpenTerminal();

  ReceiveHandler& Handler() { return handler_; }
  RunWindows& Windows() { return windows_; }
  ExecStatus* Status() const { return status_; }
  FakeMMI* Panel() const { return panel_; }
  ServoFault* Fault() const { return fault_; }
  VQLterm* Terminal() const { return term_; }
  // The windows as they will be used (created when missing).
  ExecStatus& StatusWindow();
  FakeMMI& PanelWindow();
  VQLterm& TerminalWindow();
  ServoFault& FaultWin();

 private:
  RunWindowDeps Deps();
  QWidget* MainWindow() const;
  void ShowModal(RunWindowBase& w);
  void DropUnloaded();

  AppState& st_;
  HubLink& link_;
  RunWindows windows_;
  ReceiveHandler handler_;
  QPointer<ExecStatus> status_;
  QPointer<FakeMMI> panel_;
  QPointer<ServoFault> fault_;
  QPointer<VQLterm> term_;
};

}  // namespace kav
