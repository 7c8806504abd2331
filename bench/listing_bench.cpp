// The listing's redraw of all 200 rows and its paint into an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "editor/listing/proglisting.h"
#include "model/lineclass.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "listing_bench";
  static char* argv[] = {name, nullptr};
  // Picks the offscreen platform unless one is already set, so no display is needed. This must
  // happen before the QApplication is built.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A function-local static: every benchmark calls App(), and the single QApplication is built on
  // the first call.
  static QApplication app(argc, argv);
  return app;
}

// A busy program: moves, branches, loops, calls, prompts and comments.
void FillProgram(kav::AppState& st) {
  kav::InitHardware(st.Axes);
  kav::FillMMINames(st);
  const int16_t cycle[] = {kav::kFeedLength, kav::kSetOutput, kav::kWaitTime, kav::kIfInput,
                           kav::kRepeat,     kav::kFeedSensorSafety, kav::kComment, kav::kEndRepeat,
                           kav::kGoTo,       kav::kMMIPrompt, kav::kCall, kav::kFeedLengthSpeedChange};
  for (int i = 0; i < kav::kLineCount; ++i) {
    kav::ProgLine& l = st.Prog[i];
    l.InstType = cycle[i % 12];
    l.FeedDist = 1000 * (i + 1);
    l.FeedSpeed = 2.5f;
    l.FeedSpeed2 = 1;
    l.GotoLine = static_cast<int16_t>((i * 7) % kav::kLineCount);
    l.ProceedAtOnce = kav::ToFlag(i % 3 == 0);
    l.Duration = 150;
    l.MsgText = QStringLiteral("Operator text for line %1").arg(i + 1);
  }
  // Runs only after every line is filled, so it sees all the repeats and end-repeats.
  kav::LinkRepeats(st);
}

struct Setup {
  kav::AppState st;
  // Declared after st, so st is already built when the listing is constructed from it.
  kav::ProgListing listing{st};
  Setup() {
    FillProgram(st);
    listing.SetColumns(kav::AdjustWidths(kav::kDesignClientWidth));
    // A width of 345 at the design height, the same width the paint benchmarks use.
    listing.resize(345, kav::kProgWinBaseHeight);
  }
  void RedrawAll() {
    for (int i = 0; i < kav::kLineCount; ++i) {
      listing.ShowLineIcon(i, st.Prog[i].InstType);
      listing.ShowLineText(i);
    }
    listing.DrawArrows();
    listing.MarkConcurrent();
  }
};

void BM_RedrawAllRows(benchmark::State& state) {
  App();
  Setup s;
  for (auto _ : state) {
    s.RedrawAll();
    // Reading the last row's caption keeps the redraw from being optimised away.
    benchmark::DoNotOptimize(s.listing.desc(199).caption.size());
  }
}
BENCHMARK(BM_RedrawAllRows)->Unit(benchmark::kMicrosecond);

void PaintInto(benchmark::State& state, int height) {
  App();
  Setup s;
  s.RedrawAll();
  // Made once, and each iteration paints over the same image.
  QImage img(345, height, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&img);
    p.setFont(s.listing.font());
    s.listing.PaintRows(p, QRect(0, 0, 345, height));
    p.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}

// What the window shows at the design size.
void BM_PaintVisibleListing(benchmark::State& state) { PaintInto(state, kav::kProgWinBaseHeight); }
BENCHMARK(BM_PaintVisibleListing)->Unit(benchmark::kMicrosecond);

// All 200 rows and the whole arrow zone.
void BM_PaintWholeListing(benchmark::State& state) { PaintInto(state, 24 * kav::kLineCount + 4); }
BENCHMARK(BM_PaintWholeListing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
