#pragma once
#include <QObject>
#include <QPointer>
#include <memory>

#include "gui/onfirstuse.h"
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
  // The windows are children of `parent` (the main window).
  RunTime(AppState& st, HubLink& link, QWidget* parent = nullptr);
  ~RunTime();

  // Start-up: forget any hub message being received and the panel state.
  void ResetReceiveState();

  // The Execute button.
  void Execute();
  // Ctrl+T (the main window checked the firmware).
  void OpenTerminal();

  ReceiveHandler& Handler() { return handler_; }
  RunWindows& Windows() { return windows_; }
  ExecStatus* Status() const { return status_.Existing(); }
  FakeMMI* Panel() const { return panel_.Existing(); }
  ServoFault* Fault() const { return fault_.Existing(); }
  VQLterm* Terminal() const { return term_.Existing(); }
  // The windows as they will be used (created when missing).
  ExecStatus& StatusWindow();
  FakeMMI& PanelWindow();
  VQLterm& TerminalWindow();
  ServoFault& FaultWin();

 private:
  RunWindowDeps Deps();
  void ShowModal(RunWindowBase& w);
  void DropUnloaded();

  AppState& st_;
  HubLink& link_;
  RunWindows windows_;
  ReceiveHandler handler_;
  OnFirstUse<ExecStatus> status_;
  OnFirstUse<FakeMMI> panel_;
  OnFirstUse<ServoFault> fault_;
  OnFirstUse<VQLterm> term_;
  // Deferred calls into this object end with it.
  QObject handlerContext_;
};

}  // namespace kav
