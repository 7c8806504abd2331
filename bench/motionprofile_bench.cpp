// What a keystroke in a feed dialog costs: the move analysis, the graph's
// arithmetic, and the whole refresh (analysis, table, graph) with a repaint
// of the graph into an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <type_traits>

#include "dialogs/motion-profile/feedlengthdialog.h"
#include "dialogs/motion-profile/feedsetoutdialog.h"
#include "dialogs/motion-profile/graph/speedgraph.h"
#include "dialogs/motion-profile/movecontrols.h"
#include "dialogs/motion-profile/profile/moveprofile.h"

namespace {

void App() {
  static int argc = 1;
  static char name[] = "motionprofile_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // An application is made only if none exists yet, so every benchmark can call App(). It is never
  // deleted.
  if (!QApplication::instance()) new QApplication(argc, argv);
}

// A move with a speed change, where the second distance is half the first: 100000 gives 50000.
kav::MoveInput DoubleTrapezoid(int32_t dist) {
  kav::MoveInput in;
  in.speedBar = 80;
  in.accelBar = 10;
  in.decelBar = 10;
  in.dist = dist;
  in.dist2 = dist / 2;
  in.speed2 = 1.0f;
  in.changeSpeed = true;
  return in;
}

void BM_AnalyseMove(benchmark::State& state) {
  kav::AxisConfig cfg;
  kav::InitHardware(cfg);
  kav::ProfilePoints pts;
  int32_t dist = 100000;
  for (auto _ : state) {
    const kav::MoveAnalysis a = kav::AnalyseMove(DoubleTrapezoid(dist), cfg, pts);
    benchmark::DoNotOptimize(a.rows);
    // Alternates between 100000 and 100001, so no two consecutive calls get the same distance.
    dist = dist == 100000 ? 100001 : 100000;
  }
}
BENCHMARK(BM_AnalyseMove);

void BM_GraphDraw(benchmark::State& state) {
  kav::AxisConfig cfg;
  kav::InitHardware(cfg);
  kav::ProfilePoints pts;
  const kav::MoveAnalysis a = kav::AnalyseMove(DoubleTrapezoid(100000), cfg, pts);
  // The analysis and the series are made once, so only GraphDraw's arithmetic is timed.
  const kav::GraphSeries s = kav::ChooseSeries(pts, a.points, true, cfg, 0);
  for (auto _ : state) {
    const kav::GraphPicture g = kav::GraphDraw(s, 4335, 2955, 0.7);
    benchmark::DoNotOptimize(g.lines.size());
  }
}
BENCHMARK(BM_GraphDraw);

// A keystroke: the distance box changes, the dialog analyses the move again,
// fills its table and redraws the graph, which is painted.
template <class Dialog>
void Keystroke(benchmark::State& state) {
  App();
  kav::AppState st;
  kav::InitHardware(st.Axes);
  kav::FillMMINames(st);
  kav::ProgLine& l = st.Prog[0];
  // The set-output dialog gets a feed-set-output line. The feed-length dialog gets a feed length
  // with speed change.
  l.InstType = std::is_same_v<Dialog, kav::FeedSetOutDialog> ? kav::kFeedSetOutput : kav::kFeedLengthSpeedChange;
  l.FeedDist = 100000;
  l.FeedDist2 = 50000;
  l.FeedSpeed = 2;
  l.FeedSpeed2 = 1;
  l.AccelRate = 10;
  l.DecelRate = 10;
  l.Speed2FromMMI = kav::kTrue;
  Dialog dlg(st);
  dlg.show();
  // Children are found by object name. If the dialog holds no SpeedGraph named Graph or no
  // QLineEdit named disttext, these pointers are null.
  auto* graph = dlg.template findChild<kav::SpeedGraph*>("Graph");
  auto* dist = dlg.template findChild<QLineEdit*>("disttext");
  // Sized once, to the graph's size after show().
  QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
  int k = 0;
  for (auto _ : state) {
    // Cycles through seven values from 100000 to 100006, so the text differs on each iteration.
    dist->setText(QString::number(100000 + (k++ % 7)));
    // The distance box is cleaned up before the analysis runs again.
    dlg.Controls().CleanUpDist();
    dlg.UpdateAnalysis();
    graph->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
// The same keystroke routine is instantiated for each dialog type.
void BM_KeystrokeFeedLength(benchmark::State& state) { Keystroke<kav::FeedLengthDialog>(state); }
void BM_KeystrokeFeedSetOut(benchmark::State& state) { Keystroke<kav::FeedSetOutDialog>(state); }
BENCHMARK(BM_KeystrokeFeedLength)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeFeedSetOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
