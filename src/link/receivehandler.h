#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <bitset>
#include <deque>
#include <optional>
#include <functional>

#include "link/hubexchange.h"
#include "link/hubmessage.h"
#include "link/runwindow.h"
#include "link/runwindows/panelstream.h"
#include "model/appstate.h"

namespace kav {

// The drive-fault window (ServoFault) as the receive handler fills it.
class FaultWindow {
 public:
  virtual ~FaultWindow() = default;
  virtual void SetCaption(const QString& caption) = 0;
  // Caption of fault bit k (Label1(k)).
  virtual void SetBitLabel(int k, const QString& text) = 0;
  virtual void SetFaultMessage(const QString& text) = 0;
  // Squares of the set bits red, the others grey.
  virtual void ShowRedBoxes(int faultWord) = 0;
  // True while the window is up.
  virtual bool IsUp() const = 0;
  // Shows the window modally; returns when it is closed.
  virtual void ShowModal() = 0;
};

// What the receive handler reaches besides the state and the port.
struct ReceiveHooks {
  // The terminal's ProcessChar, while TermActive.
  std::function<void(uint8_t)> terminalChar;
  // Lets the event loop run once (after each terminal character).
  std::function<void()> yield;
  // The hub reset after a halt report answered Yes.
  std::function<void()> resetDrive;
  // The hub's power-up announcement (code 255); tellUnknown is false while
  // an earlier announcement's "Unknown device" box is still open.
  std::function<void(const QByteArray&, bool tellUnknown)> dispDrive;
  // The drive-fault window, created on first use.
  std::function<FaultWindow*()> faultWindow;
};

// The receive event's handler (NewOnComm) and the handling of the hub's
// messages (HandleMsg). Every call appends what the port holds to one
// bounded queue and works through it from its head, one byte at a time:
// to the terminal while TermActive (tested before every byte), else
// through the 4-byte message assembly, panel text to the emulator's
// display while MMIActive. A message box opened while a message is handled
// runs the event loop, so the handler may be entered again: the nested
// call works through the same queue, so no byte is reordered or lost.
// Two things keep that nesting flat on a busy or noisy line:
// - a call made while an outer call lets the event loop run after a
//   terminal character only queues what it reads: the outer call is about
//   to go on with the queue itself;
// - a report whose box is still open does not open a second one (its
//   other actions still run); an announcement of an unknown device while
//   that box is open is dropped.
class ReceiveHandler {
 public:
  // Bytes waiting in the queue at most; beyond it the port keeps them.
  static constexpr size_t kQueueMax = 1 << 16;

  ReceiveHandler(AppState& st, HubExchange& ex, RunWindows& windows, ReceiveHooks hooks);

  // The receive event: reads the port into the queue and works through it.
  void NewOnComm();
  // Appends bytes already read (the rest of the execute answer's read).
  void Enqueue(QByteArrayView bytes);
  // Works through the queue.
  void Drain();

  void HandleMsg(const HubMsg& m);
  // The drive-fault report: fills and shows the fault window.
  void ServoError(int axis, int faultWord);
  // The drive-disabled report.
  void ServoNotOn(int axis);

  PanelEmuState& Panel() { return panel_; }
  HubMessageDecoder& Decoder() { return decoder_; }
  // Received bytes not yet handled (TermRxBuf and the message bytes alike).
  const std::deque<uint8_t>& TermRxBuf() const { return queue_; }
  // Messages handled since start, for the benchmark.
  long long MessagesHandled() const { return handled_; }
  // Report boxes open now (a halt question until its reset is done).
  int OpenReports() const { return static_cast<int>(open_.count()); }

 private:
  void TakeByte(uint8_t c);
  void ApplyStatus(const HubMsg& m);
  void HaltQuestion(const HubMsg& m);
  // Shows a report's box unless one for the same code is open; nothing
  // when it is.
  std::optional<MsgResult> ShowReport(int code, const Message& msg);

  AppState& st_;
  HubExchange& ex_;
  RunWindows& windows_;
  ReceiveHooks hooks_;
  std::deque<uint8_t> queue_;
  HubMessageDecoder decoder_;
  PanelEmuState panel_;
  long long handled_ = 0;
  // True while a drain lets the event loop run after a terminal character.
  bool yielding_ = false;
  // The codes whose report box is open.
  std::bitset<256> open_;
};

}  // namespace kav
