/*
 * Wires a ReceiveHandler to a scripted FakePort and FakeClock through a HubExchange, with fake run
 * windows, a fault window and message boxes that record what the handler does. A test calls
 * Receive, which makes bytes arrive at once and then calls NewOnComm as a receive event would. The
 * default hooks record terminal bytes, drive resets and drive announcements. The fault window and
 * NestingMessages each run a test's callback once while they are open, so a test can deliver more
 * bytes from inside a box. The handler is built with the hooks, so a test that changes them must
 * call Rebuild.
 */
#pragma once
// The receive handler on the scripted port and clock, with recording run
// windows, fault window and message boxes.
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "fakeport.h"
#include "link/receivehandler.h"
#include "scriptedmessages.h"
#include "model/models.h"
#include "recordingview.h"

namespace kav::test {

// Each int is truncated to one byte, so values 128..255 are stored as they are and the protocol's
// message codes can be written as plain numbers.
inline QByteArray Bytes(std::initializer_list<int> v) {
  QByteArray b;
  for (int x : v) b.append(static_cast<char>(x));
  return b;
}

struct FakeRunWindow : RunWindow {
  bool shown = false;
  bool panel = false;
  int hides = 0;
  int stepDone = 0;
  QStringList sets;
  PanelLines lines;
  bool IsShown() const override { return shown; }
  void HideWindow() override {
    shown = false;
    ++hides;
  }
  void StepDone() override { ++stepDone; }
  // Each call is recorded as "array:element:led" with both enums shown as ints, so tests can count
  // the calls or compare them.
  void SetIndicator(IoArray a, int e, Led l) override {
    sets << QStringLiteral("%1:%2:%3").arg(static_cast<int>(a)).arg(e).arg(static_cast<int>(l));
  }
  void ShowPanelLines(const PanelLines& l) override { lines = l; }
  bool IsPanel() const override { return panel; }
};

struct FakeFault : FaultWindow {
  bool up = false;
  int shows = 0;
  QString caption, message;
  std::array<QString, 14> labels;
  int word = -1;
  std::function<void()> whileUp;
  void SetCaption(const QString& c) override { caption = c; }
  void SetBitLabel(int k, const QString& t) override { labels[k] = t; }
  void SetFaultMessage(const QString& t) override { message = t; }
  void ShowRedBoxes(int w) override { word = w; }
  bool IsUp() const override { return up; }
  // whileUp is moved out and cleared before it runs, so a fault that arrives inside it and opens
  // the window again does not run it a second time; up stays true while it runs.
  void ShowModal() override {
    ++shows;
    up = true;
    auto f = std::move(whileUp);  // acts once
    whileUp = nullptr;
    if (f) f();
    up = false;
  }
};

// Messages that let a test act while a message box is open.
struct NestingMessages : ScriptedMessages {
  std::function<void(const Message&)> whileOpen;
  using ScriptedMessages::Show;
  // The callback is cleared before it is called, so a box opened from inside it only records and
  // does not nest again.
  MsgResult Show(const Message& m) override {
    const MsgResult r = ScriptedMessages::Show(m);
    if (whileOpen) {
      auto f = std::move(whileOpen);
      whileOpen = nullptr;
      f(m);
    }
    return r;
  }
};

struct Rig {
  // clock is declared before port and ex, so it is already constructed when they take a reference
  // to it.
  Rig() : port(clock), ex(port, clock) {
    st.messages = &msgs;
    st.runDisplay = &run;
    InitHardware(st.Axes);
    InitProg(st);
    windows.status = &status;
    windows.panel = &panelWin;
    panelWin.panel = true;
    hooks.terminalChar = [this](uint8_t c) { term.append(static_cast<char>(c)); };
    hooks.resetDrive = [this] { ++resets; };
    hooks.dispDrive = [this](const QByteArray& m, bool) { announced.append(m); };
    hooks.faultWindow = [this]() -> FaultWindow* { return &fault; };
    handler = std::make_unique<ReceiveHandler>(st, ex, windows, hooks);
  }
  // A handler with the hooks as they are now.
  void Rebuild() { handler = std::make_unique<ReceiveHandler>(st, ex, windows, hooks); }
  void Receive(const QByteArray& b) {
    port.Arrive(0, b);
    handler->NewOnComm();
  }

  FakeClock clock;
  FakePort port;
  HubExchange ex;
  AppState st;
  NestingMessages msgs;
  test::RecordingRunDisplay run;
  FakeRunWindow status, panelWin;
  FakeFault fault;
  RunWindows windows;
  ReceiveHooks hooks;
  std::unique_ptr<ReceiveHandler> handler;
  QByteArray term;
  QList<QByteArray> announced;
  int resets = 0;
};

}  // namespace kav::test
