// A running hub pushing its messages back to back at 19200 baud (480
// four-byte messages a second) for 10 s to the receive handler and the
// status window: messages applied, the largest backlog of received bytes
// not yet handled (the handler's queue every 10 ms, the port's buffer every
// 100 ms), and the CPU the tool's thread spends over
// the wall time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "hubrig.h"
#include "link/ui/runtime.h"

namespace kav {
namespace {

// CPU of the calling thread: the tool's user-interface thread, without the
// simulated hub's own thread in the same process.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Counts what the listing is asked to show.
struct CountingDisplay : RunDisplay {
  long long calls = 0;
  void ShowLine(int) override { ++calls; }
  void HideYelLine(int) override { ++calls; }
};

void BM_RunMessagesAt19200(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "run_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  const int seconds = static_cast<int>(state.range(0));
  const int count = 480 * seconds;
  sim::Behaviour b;
  b.paced = true;
  test::HubRig r(b);
  CountingDisplay display;
  r.st.runDisplay = &display;
  for (int a = 0; a < 8; ++a) r.st.Axes.DriveModel[a] = static_cast<int16_t>(a % 2 ? 20 : 1);
  RunTime runtime(r.st, *r.link);
  ExecStatus& w = runtime.StatusWindow();
  w.show();  // the run window in front, as during a run
  r.link->Exchange().SetRThreshold(1);
  // A mix of line marks, un-marks, input, output and X-input status.
  QByteArray stream;
  for (int k = 0; k < count; ++k) {
    const int line = k % 200;
    switch (k % 5) {
      case 0: stream += sim::HubSimulator::Msg(254, line / 16, line % 16, 0); break;
      case 1: stream += sim::HubSimulator::Msg(241 + k % 8, k % 16, (k / 16) % 16, k % 128); break;
      case 2: stream += sim::HubSimulator::Msg(221 + k % 8, k % 128, 0, 0); break;
      case 3: stream += sim::HubSimulator::Msg(213 + k % 8, k % 16, k % 8, 0); break;
      case 4: stream += sim::HubSimulator::Msg(237, line / 16, line % 16, 0); break;
    }
  }
  size_t maxBacklog = 0;
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    const long long before = runtime.Handler().MessagesHandled();
    QElapsedTimer t;
    t.start();
    const double c0 = CpuSeconds();
    qint64 nextPortSample = 0;
    r.hub.Push(stream);
    // The event loop runs as in the program; a timer samples the backlog
    // and ends the loop once every message is in or the time is up.
    QEventLoop loop;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] {
      size_t backlog = runtime.Handler().TermRxBuf().size();
      if (t.elapsed() >= nextPortSample) {
        // Asking the port costs a system call: now and then.
        backlog += static_cast<size_t>(r.port.BytesWaiting());
        nextPortSample = t.elapsed() + 100;
      }
      maxBacklog = std::max(maxBacklog, backlog);
      if (runtime.Handler().MessagesHandled() - before >= count || t.elapsed() > (seconds + 5) * 1000) loop.quit();
    });
    sample.start(10);
    loop.exec();
    cpu += CpuSeconds() - c0;
    wall += t.nsecsElapsed() / 1e9;
    const long long applied = runtime.Handler().MessagesHandled() - before;
    state.counters["messages_applied"] = static_cast<double>(applied);
    if (applied != count) state.SkipWithError("not every message was applied");
  }
  // Nothing left behind once the hub has stopped.
  state.counters["final_backlog_bytes"] =
      static_cast<double>(runtime.Handler().TermRxBuf().size() + static_cast<size_t>(r.port.BytesWaiting()));
  w.hide();
  state.counters["messages_sent"] = count;
  state.counters["max_backlog_bytes"] = static_cast<double>(maxBacklog);
  state.counters["cpu_over_wall"] = cpu / wall;
  state.counters["wall_s"] = wall;
  state.counters["listing_calls"] = static_cast<double>(display.calls);
}
BENCHMARK(BM_RunMessagesAt19200)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace kav

BENCHMARK_MAIN();
