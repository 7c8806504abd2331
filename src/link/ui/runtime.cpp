#include "link/ui/runtime.h"

#include <QApplication>
#include <QTimer>

#include "link/execute.h"

namespace kav {

RunTime::RunTime(AppState& st, HubLink& link)
    : st_(st),
      link_(link),
      handler_(st, link.Exchange(), windows_,
               ReceiveHooks{
                   [this](uint8_t c) {
                     if (term_) term_->ProcessChar(c);
                   },
                   [] { QCoreApplication::processEvents(); },
                   [this] { ResetDrive(link_.Exchange(), st_, [] { QCoreApplication::processEvents(); }); },
                   [this](const QByteArray& m) { link_.DispDrive(m); },
                   [this]() -> FaultWindow* { return &FaultWin(); },
               }) {
  link_.OnComm = [this] { handler_.NewOnComm(); };
  link_.Ui().announce.hideActiveRunWindow = [this] { windows_.HideActive(); };
}

RunTime::~RunTime() {
  link_.OnComm = nullptr;
  link_.Ui().announce.hideActiveRunWindow = nullptr;
  windows_ = {};
  delete status_.data();
  delete panel_.data();
  delete fault_.data();
  delete term_.data();
}

void RunTime::BindHooks(MainWindowHooks& hooks) {
  hooks.buttons[kExecuteButton] = [this] { Execute(); };
  hooks.openTerminal = [this] { OpenTerminal(); };
  auto previous = hooks.resetLinkState;
  hooks.resetLinkState = [this, previous] {
    if (previous) previous();
    handler_.Decoder().Reset();
    handler_.Panel() = PanelEmuState{};
  };
}

QWidget* RunTime::MainWindow() const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("LongForm")) return w;
  return nullptr;
}

RunWindowDeps RunTime::Deps() {
  return RunWindowDeps{[this](const QByteArray& b) { link_.SendCommand(b); },
                       [this] { link_.Exchange().SetRThreshold(1); }};
}

void RunTime::DropUnloaded() {
  if (status_ && status_->Unloaded() && !status_->isVisible()) {
    windows_.status = nullptr;
    delete status_.data();
  }
  if (panel_ && panel_->Unloaded() && !panel_->isVisible()) {
    windows_.panel = nullptr;
    delete panel_.data();
  }
  if (term_ && term_->Unloaded() && !term_->isVisible()) delete term_.data();
}

ExecStatus& RunTime::StatusWindow() {
  DropUnloaded();
  if (!status_) {
    status_ = new ExecStatus(st_, Deps(), MainWindow());
    status_->setWindowFlag(Qt::Window);
    windows_.status = status_;
  }
  return *status_;
}

FakeMMI& RunTime::PanelWindow() {
  DropUnloaded();
  if (!panel_) {
    panel_ = new FakeMMI(st_, Deps(), handler_.Panel(), MainWindow());
    panel_->setWindowFlag(Qt::Window);
    windows_.panel = panel_;
  }
  return *panel_;
}

ServoFault& RunTime::FaultWin() {
  if (!fault_) {
    fault_ = new ServoFault(MainWindow());
    fault_->setWindowFlag(Qt::Window);
  }
  return *fault_;
}

VQLterm& RunTime::TerminalWindow() {
  DropUnloaded();
  if (!term_) {
    term_ = new VQLterm(st_,
                        TermDeps{[this](const QByteArray& b) { link_.SendCommand(b); },
                                 [this] { link_.Exchange().EnterRouterMode(); },
                                 [this] { link_.Exchange().LeaveRouterMode(); }, [] { QApplication::beep(); }},
                        MainWindow());
    term_->setWindowFlag(Qt::Window);
  }
  return *term_;
}

void RunTime::ShowModal(RunWindowBase& w) {
  QPointer<RunWindowBase> keep(&w);
  w.exec();
  if (keep && keep->Unloaded()) DropUnloaded();
}

void RunTime::Execute() {
  if (TransferSession::Busy(st_)) return;
  ExecuteHooks hooks;
  hooks.showStatus = [this] { ShowModal(StatusWindow()); };
  hooks.showPanel = [this] { ShowModal(PanelWindow()); };
  // The hub's first messages that came with the answer are handled once
  // the run window is up, ahead of anything read later.
  hooks.received = [this](const QByteArray& rest) {
    handler_.Enqueue(rest);
    QTimer::singleShot(0, [this] { handler_.Drain(); });
  };
  ExecuteClicked(link_.Exchange(), st_, hooks);
}

void RunTime::OpenTerminal() {
  if (TransferSession::Busy(st_)) return;
  VQLterm& t = TerminalWindow();
  t.exec();
  DropUnloaded();
}

}  // namespace kav
