// What a running hub sends, through the receive handler and its message
// assembly: once as one read, once cut into reads of random lengths, some
// of which arrive while a message box, the drive-fault window or the
// terminal's event-loop turn is open (a nested receive event). Whatever the
// cutting, the listing's line marks, the bytes written to the hub and the
// terminal's bytes come out the same and in the same order, and so do the
// indicators and the panel display where no report hides its window only
// after its box; every byte is used.
//
// Input layout: flags, terminal byte count, two chunking bytes, then the
// bytes the hub sends. Flags: bit 0 panel emulator active, bit 1 status
// window shown, bit 2 panel window shown, bits 3-5 the answers to the first
// questions (set: No), bits 6-7 how deep reads may nest.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "fakeport.h"
#include "fuzz_link_rig.h"
#include "link/hubcheck.h"
#include "link/receivehandler.h"
#include "link/terminal/termtranscript.h"
#include "model/axisconfig.h"

namespace {

using namespace kav;
using kav::fuzz::Require;

// The listing's line marks in order: kind and argument. Clearing the whole
// listing is left out: a limit report clears again after its question, so
// where that lands among nested messages depends on when bytes arrive.
struct Marks : RunDisplay {
  enum Kind { Yellow, Red, Plain, Counter, CounterHidden };
  void ShowLine(int line) override { log.emplace_back(Yellow, line); }
  void ShowRedLine(int line) override { log.emplace_back(Red, line); }
  void HideYelLine(int line) override { log.emplace_back(Plain, line); }
  void ShowProgCounter(int top) override { log.emplace_back(Counter, top); }
  void HideProgCounter() override { log.emplace_back(CounterHidden, 0); }
  std::vector<std::pair<int, int>> log;
};

struct Window : RunWindow {
  bool shown = false;
  bool panel = false;
  int stepDone = 0;
  std::vector<int> sets;
  PanelLines lines;
  bool IsShown() const override { return shown; }
  void HideWindow() override { shown = false; }
  void StepDone() override { ++stepDone; }
  void SetIndicator(IoArray a, int e, Led l) override {
    sets.push_back(static_cast<int>(a) << 16 | (e & 0xFF) << 8 | static_cast<int>(l));
  }
  void ShowPanelLines(const PanelLines& l) override { lines = l; }
  bool IsPanel() const override { return panel; }
};

struct Fault : FaultWindow {
  bool up = false;
  int word = -1;
  std::function<void()> whileUp;
  void SetCaption(const QString&) override {}
  void SetBitLabel(int, const QString&) override {}
  void SetFaultMessage(const QString&) override {}
  void ShowRedBoxes(int w) override { word = w; }
  bool IsUp() const override { return up; }
  void ShowModal() override {
    up = true;
    if (whileUp) whileUp();
    up = false;
  }
};

struct Setup {
  uint8_t flags = 0;
  int termBytes = 0;
  uint16_t chunking = 0;
  QByteArray stream;
};

struct Rig {
  explicit Rig(const Setup& s) : port(clock), ex(port, clock) {
    InitHardware(st.Axes);
    st.runDisplay = &marks;
    st.messages = &msgs;
    msgs.answers = static_cast<uint8_t>((s.flags >> 3) & 7);
    st.MMIActive = (s.flags & 1) ? kTrue : kFalse;
    status.shown = s.flags & 2;
    panelWin.shown = s.flags & 4;
    panelWin.panel = true;
    windows.status = &status;
    windows.panel = &panelWin;
    termLeft = s.termBytes;
    st.TermActive = termLeft > 0 ? kTrue : kFalse;
    ReceiveHooks hooks;
    hooks.terminalChar = [this](uint8_t c) {
      term.append(static_cast<char>(c));
      const auto r = transcript.ProcessChar(c);
      if (!r.send.isEmpty()) ex.SendCommand(r.send);
      if (--termLeft <= 0) st.TermActive = kFalse;  // the terminal closes
    };
    hooks.yield = [this] { Nest(); };
    hooks.resetDrive = [this] { ++resets; };
    hooks.dispDrive = [this](const QByteArray& m, bool tellUnknown) {
      AnnounceHooks a;
      a.hideActiveRunWindow = [this] { windows.HideActive(); };
      a.clearPanelActive = [this] { st.MMIActive = kFalse; };
      DispDrive(ex, st, m, a, tellUnknown);
    };
    hooks.faultWindow = [this]() -> FaultWindow* { return &fault; };
    msgs.whileOpen = [this] { Nest(); };
    fault.whileUp = [this] { Nest(); };
    handler = std::make_unique<ReceiveHandler>(st, ex, windows, std::move(hooks));
  }

  // A read that arrives while a box, the fault window or an event-loop
  // turn is open.
  void Nest() {
    if (pending.empty() || depth >= maxDepth) return;
    ++depth;
    Read();
    --depth;
  }
  void Read() {
    port.Arrive(0, pending.front());
    pending.pop_front();
    handler->NewOnComm();
  }
  void Run() {
    while (!pending.empty()) Read();
  }

  test::FakeClock clock;
  test::FakePort port;
  HubExchange ex;
  AppState st;
  Marks marks;
  fuzz::FuzzMessages msgs;
  Window status, panelWin;
  Fault fault;
  RunWindows windows;
  TermTranscript transcript;
  std::unique_ptr<ReceiveHandler> handler;
  std::deque<QByteArray> pending;
  int depth = 0;
  int maxDepth = 0;
  int termLeft = 0;
  QByteArray term;
  int resets = 0;
};

// The drive-disabled report (212) and the announcement (255) hide the run
// window, and the announcement closes the panel display, only after their
// box: a message read while that box is open still reaches the window. So
// the windows and the panel display compare only without those codes.
bool HidesAfterItsBox(const Setup& s) {
  const QByteArray framed = s.stream.mid(s.termBytes);
  return framed.contains(char(212)) || framed.contains(char(255));
}

void Same(const Rig& a, const Rig& b, bool windowsToo) {
  Require(a.marks.log == b.marks.log);
  Require(a.port.written == b.port.written);
  Require(a.term == b.term);
  Require(a.transcript.History() == b.transcript.History());
  Require(a.handler->Decoder().Collecting() == b.handler->Decoder().Collecting());
  Require(a.st.HubModel == b.st.HubModel && a.st.HubFirmware == b.st.HubFirmware);
  if (!windowsToo) return;
  Require(a.status.sets == b.status.sets && a.panelWin.sets == b.panelWin.sets);
  Require(a.status.stepDone == b.status.stepDone && a.panelWin.stepDone == b.panelWin.stepDone);
  Require(a.handler->Panel().lines == b.handler->Panel().lines);
  Require(a.handler->Panel().CursorLine == b.handler->Panel().CursorLine);
}

void Used(const Rig& r, const Setup& s) {
  Require(r.handler->TermRxBuf().empty());
  Require(r.term == s.stream.left(s.termBytes));
  const PanelEmuState& p = r.handler->Panel();
  Require(p.CursorLine >= 0 && p.CursorLine < kPanelLines);
  for (const QString& l : p.lines) Require(l.size() <= kPanelLineMax);
  for (const auto& [kind, arg] : r.marks.log) {
    // A line of a message is 16 * b2 + b3 with both below 128.
    if (kind != Marks::Counter && kind != Marks::CounterHidden) Require(arg >= 0 && arg < 16 * 128 + 128);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kav::fuzz::InputReader in(data, size);
  Setup s;
  s.flags = in.Byte();
  s.termBytes = in.Byte();
  s.chunking = static_cast<uint16_t>(in.Byte() << 8 | in.Byte());
  s.stream = in.Rest();

  Rig whole(s);
  whole.pending.push_back(s.stream);
  whole.Run();

  Rig cut(s);
  cut.maxDepth = 1 + ((s.flags >> 6) & 3) * 3;
  // Read lengths from a small generator seeded by the input: mostly short
  // reads that split messages, now and then an empty or a long one.
  uint32_t x = s.chunking * 2654435761u + 1;
  for (qsizetype at = 0; at < s.stream.size();) {
    x = x * 1103515245u + 12345u;
    const int pick = (x >> 16) & 15;
    const qsizetype n = pick == 0 ? 0 : pick < 12 ? pick : 16 * pick;
    cut.pending.push_back(s.stream.mid(at, n));
    at += n;
  }
  cut.Run();

  Used(whole, s);
  Used(cut, s);
  Same(whole, cut, !HidesAfterItsBox(s));
  return 0;
}
