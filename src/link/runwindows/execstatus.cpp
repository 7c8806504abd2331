#include "link/runwindows/execstatus.h"

#include <QCloseEvent>

namespace kav {

ExecStatus::ExecStatus(AppState& st, RunWindowDeps deps, QWidget* parent)
    : RunWindowBase(st, RunKind::Status, std::move(deps), parent) {
  setObjectName(QStringLiteral("ExecStatus"));
  setWindowTitle(QStringLiteral("Execute"));
  resize(267, 467);
  FitGrid();
}

void ExecStatus::Activate() {
  Send(RunCommand::StatusWindow);
  buttons_.Activate();
  ShowRunPictures();
  FitGrid();
  ShowUpdateText(buttons_.UpdateText());
}

void ExecStatus::closeEvent(QCloseEvent* e) {
  // Closed from its frame: the hub stops and the window is dropped; the
  // next run loads a fresh one.
  if (isVisible() && !buttons_.Stopping()) Send(RunCommand::Stop);
  unloaded_ = true;
  QDialog::closeEvent(e);
}

}  // namespace kav
