#pragma once
#include <QSettings>
#include <QWidget>
#include <memory>

#include "linecode/downloadcommand.h"
#include "link/hublink.h"
#include "link/serialport.h"
#include "link/ui/runtime.h"

namespace kav {

// Everything the running program needs for its link to the hub, made once
// with the main window: the settings store, the serial port, the progress
// windows and the run-time windows (children of the main window) and the
// HubLink.
class ProgramLink {
 public:
  ProgramLink(AppState& state, QWidget* mainWindow);
  ~ProgramLink();

  HubLink& Link() { return *link_; }
  RunTime& Run() { return *runtime_; }
  // The Download button: the line code's Download command over this link.
  void Download() { download_->Run(); }

 private:
  AppState& st_;
  std::unique_ptr<QSettings> store_;
  std::unique_ptr<PortSettings> settings_;
  SerialBytePort port_;
  SteadyClock clock_;
  std::unique_ptr<HubLink> link_;
  std::unique_ptr<RunTime> runtime_;
  std::unique_ptr<DownloadCommand> download_;
};

}  // namespace kav
