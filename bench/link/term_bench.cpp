// A drive streaming into the open drive terminal: characters a second
// through the receive handler into the shown terminal window, each with the
// one-step event loop that follows it. The line brings 1,920 characters a
// second at 19200 baud; every iteration hands the handler one second of it
// (drive answers: text lines with CR LF and now and then a control byte).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "fakeport.h"
#include "link/receivehandler.h"
#include "link/terminal/vqlterm.h"

namespace kav {
namespace {

constexpr int kLineRate = 1920;  // characters a second at 19200 baud

QByteArray OneSecondOfAnswers() {
  QByteArray b;
  for (int k = 0; b.size() < kLineRate; ++k) {
    b += QByteArray::number(k % 8 + 1) + "MV=" + QByteArray::number(1000 + 37 * k) + "\r\n";
    if (k % 10 == 0) b += '\x07';
  }
  b.truncate(kLineRate);
  return b;
}

void BM_TerminalStream(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "term_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  test::FakeClock clock;
  test::FakePort port(clock);
  HubExchange ex(port, clock);
  AppState st;
  RunWindows windows;
  VQLterm term(st, TermDeps{});
  term.show();  // sets TermActive, as Ctrl+T does
  ReceiveHandler handler(st, ex, windows,
                         ReceiveHooks{[&](uint8_t c) { term.ProcessChar(c); },
                                      [] { QCoreApplication::processEvents(); }, {}, {}, {}});
  const QByteArray second = OneSecondOfAnswers();
  for (auto _ : state) {
    port.Arrive(0, second);
    handler.NewOnComm();
  }
  if (!handler.TermRxBuf().empty()) state.SkipWithError("characters left in the queue");
  const double chars = static_cast<double>(state.iterations()) * second.size();
  state.SetItemsProcessed(static_cast<int64_t>(chars));
  state.counters["us_per_char"] =
      benchmark::Counter(chars / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["times_line_rate"] = benchmark::Counter(chars / kLineRate, benchmark::Counter::kIsRate);
  state.counters["shown_chars"] = static_cast<double>(term.History().toPlainText().size());
  term.hide();
}
BENCHMARK(BM_TerminalStream)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace kav

BENCHMARK_MAIN();
