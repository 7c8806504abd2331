#include "link/runwindows/execstatus.h"

#include <QCloseEvent>
#include <QGroupBox>

namespace kav {

namespace {
int Px(int twips) { return (twips + 7) / 15; }
}  // namespace

ExecStatus::ExecStatus(AppState& st, RunWindowDeps deps, QWidget* parent)
    : RunWindowBase(st, RunKind::Status, std::move(deps), parent) {
  setObjectName(QStringLiteral("ExecStatus"));
  setWindowTitle(QStringLiteral("Execute"));
  // The outer top-left corner meets the main window's: a window's move()
  // places its frame, so the main window's frame corner is the one to take.
  if (parent) move(parent->window()->frameGeometry().topLeft());
  resize(267, 467);
  frame_->setGeometry(8, 4, 249, 401);
  CreateINs();
  CreateOUTs();
  CreateXs();
  CreateYs();
  PlaceButtons(Px(6120));
}

void ExecStatus::Activate() {
  Send(RunCommand::StatusWindow);
  buttons_.Activate();
  ShowRunPictures();
  ShowHideINs();
  SetFormWidth();
  SetFormHt();
  ShowHideXs();
  ShowHideYs();
  ShowHideOuts();
  MakeLimitsRed();
  ShowHideHubTreskIO();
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
