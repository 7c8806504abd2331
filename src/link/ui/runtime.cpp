/*
 * Makes the run-time windows on first use through OnFirstUse factories, wires the ReceiveHandler's
 * hooks to those windows and to the link, and routes HubLink's OnComm into the handler.
 * DropUnloaded forgets windows closed from their frame before each use, so a fresh one is built.
 * The destructor unhooks the link's callbacks before the windows go. Execute and OpenTerminal do
 * nothing while a transfer session is busy.
 */
#include "link/ui/runtime.h"

#include <QApplication>
#include <QTimer>

#include "gui/delay.h"
#include "link/execute.h"

namespace kav {

namespace {

// The run-time windows are windows of their own over the main window.
template <class W>
W* AsWindow(W* w) {
  // Qt::Window gives the child its own top-level window, while the parent still owns it.
  w->setWindowFlag(Qt::Window);
  return w;
}

}  // namespace

RunTime::RunTime(AppState& st, HubLink& link, QWidget* parent)
    : st_(st),
      link_(link),
      handler_(st, link.Exchange(), windows_,
               ReceiveHooks{
                   [this](uint8_t c) {
                     // With no terminal made yet, characters routed to it are dropped.
                     if (VQLterm* t = term_.Existing()) t->ProcessChar(c);
                   },
                   [] { YieldToEvents(); },
                   [this] { ResetDrive(link_.Exchange(), st_, [] { YieldToEvents(); }); },
                   [this](const QByteArray& m, bool tellUnknown) { link_.DispDrive(m, tellUnknown); },
                   [this]() -> FaultWindow* { return &FaultWin(); },
               }),
      status_(parent, [this](QWidget* p) { return AsWindow(new ExecStatus(st_, Deps(), p)); }),
      panel_(parent, [this](QWidget* p) { return AsWindow(new FakeMMI(st_, Deps(), handler_.Panel(), p)); }),
      fault_(parent, [](QWidget* p) { return AsWindow(new ServoFault(p)); }),
      term_(parent, [this](QWidget* p) {
        return AsWindow(new VQLterm(st_,
                                    TermDeps{[this](const QByteArray& b) { link_.SendCommand(b); },
                                             [this] { link_.Exchange().EnterRouterMode(); },
                                             [this] { link_.Exchange().LeaveRouterMode(); },
                                             [] { QApplication::beep(); }},
                                    p));
      }) {
  // These callbacks capture this; the destructor clears them first.
  link_.OnComm = [this] { handler_.NewOnComm(); };
  link_.Ui().announce.hideActiveRunWindow = [this] { windows_.HideActive(); };
}

RunTime::~RunTime() {
  link_.OnComm = nullptr;
  link_.Ui().announce.hideActiveRunWindow = nullptr;
  // windows_ is emptied before the windows are destroyed, so nothing reached through it points at
  // a deleted window.
  windows_ = {};
  status_.Reset();
  panel_.Reset();
  fault_.Reset();
  term_.Reset();
}

void RunTime::ResetReceiveState() {
  handler_.Decoder().Reset();
  handler_.Panel() = PanelEmuState{};
}

RunWindowDeps RunTime::Deps() {
  return RunWindowDeps{[this](const QByteArray& b) { link_.SendCommand(b); },
                       [this] { link_.Exchange().SetRThreshold(1); }};
}

// A window closed from its frame is unloaded: it is made again on its next
// use.
void RunTime::DropUnloaded() {
  // A window counts as gone only when it was closed from its frame and is no longer visible. Its
  // pointer in windows_ is cleared along with it; the terminal has no entry there.
  auto unloaded = [](const auto* w) { return w && w->Unloaded() && !w->isVisible(); };
  if (unloaded(status_.Existing())) {
    windows_.status = nullptr;
    status_.Reset();
  }
  if (unloaded(panel_.Existing())) {
    windows_.panel = nullptr;
    panel_.Reset();
  }
  if (unloaded(term_.Existing())) term_.Reset();
}

ExecStatus& RunTime::StatusWindow() {
  DropUnloaded();
  // Get makes the window if none exists.
  ExecStatus& w = *status_.Get();
  windows_.status = &w;
  return w;
}

FakeMMI& RunTime::PanelWindow() {
  DropUnloaded();
  FakeMMI& w = *panel_.Get();
  windows_.panel = &w;
  return w;
}

ServoFault& RunTime::FaultWin() { return *fault_.Get(); }

VQLterm& RunTime::TerminalWindow() {
  DropUnloaded();
  return *term_.Get();
}

void RunTime::ShowModal(RunWindowBase& w) {
  // The QPointer turns null if the window is deleted while exec runs, so Unloaded is never read
  // from a deleted window.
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
    // The zero-delay call runs from the event loop that the run window's exec keeps going. With
    // handlerContext_ as its context, it is dropped if this RunTime ends first.
    QTimer::singleShot(0, &handlerContext_, [this] { handler_.Drain(); });
  };
  ExecuteClicked(link_.Exchange(), st_, hooks);
}

void RunTime::OpenTerminal() {
  if (TransferSession::Busy(st_)) return;
  VQLterm& t = TerminalWindow();
  // exec blocks until the terminal is hidden or closed; a title-bar close is then forgotten, so
  // the next use builds a new one.
  t.exec();
  DropUnloaded();
}

}  // namespace kav
