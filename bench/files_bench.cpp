// Save and open of a full 200-line program.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <QTemporaryDir>

#include "files/filecommands.h"
#include "files/filetext.h"
#include "files/programfile.h"
#include "model/appstate.h"
#include "model/units.h"
#include "scriptedmessages.h"

namespace {

kav::AppState FullProgram() {
  kav::AppState st;
  kav::InitHardware(st.Axes);
  kav::InitProg(st);
  // A fixed seed of 7 gives the same program on every run, so timings compare across runs.
  QRandomGenerator g(7);
  for (int i = 0; i < kav::kLineCount; ++i) {
    kav::ProgLine& p = st.Prog[i];
    p.InstType = static_cast<int16_t>(i % 32);
    p.FeedDist = g.bounded(1, 16000000);
    p.FeedSpeed = static_cast<float>(g.generateDouble() * 50);
    p.FeedSpeed2 = static_cast<float>(g.generateDouble() * 50);
    p.AccelRate = g.bounded(1, 3000);
    // Every line carries text whatever its type: comments get the shorter one, all other lines the
    // longer one.
    p.MsgText = p.InstType == kav::kComment ? QStringLiteral("A comment of some length")
                                            : QStringLiteral("Enter the length of the part, please");
  }
  return st;
}

void BM_SaveProgram(benchmark::State& state) {
  const kav::AppState st = FullProgram();
  // The program is built once, outside the loop. Only Write is timed, and DoNotOptimize keeps its
  // result alive.
  for (auto _ : state) benchmark::DoNotOptimize(kav::ProgramFile::Write(st));
}
BENCHMARK(BM_SaveProgram)->Unit(benchmark::kMicrosecond);

void BM_OpenProgram(benchmark::State& state) {
  const kav::AppState st = FullProgram();
  const QByteArray text = kav::ProgramFile::Write(st);
  QByteArray first;
  QByteArrayView rest;
  // Splits off the first line. Read is then given only the rest, together with the version parsed
  // from that first line.
  kav::SplitFirstLine(text, first, rest);
  // The optional from VersionNumber is dereferenced without a check, so the header that Write
  // produces must parse.
  const float version = *kav::VersionNumber(QString::fromLatin1(first));
  for (auto _ : state) benchmark::DoNotOptimize(kav::ProgramFile::Read(rest, version, st.Axes));
}
BENCHMARK(BM_OpenProgram)->Unit(benchmark::kMicrosecond);

class NoDialog : public kav::FileDialog {
 public:
  // Answers every request with an empty name.
  QString Run(const Request&) override { return {}; }
};
class NoLoading : public kav::LoadingNotice {
 public:
  // Does nothing, so no widget is involved in the timed commands.
  void ShowLoading() override {}
  void HideLoading() override {}
};

// The commands with a real file: the atomic save (temporary file, flush,
// rename) and the open with the redraw calls.
void BM_SaveCommandToDisk(benchmark::State& state) {
  kav::AppState st = FullProgram();
  kav::ScriptedMessages msgs;
  NoDialog dialog;
  NoLoading loading;
  kav::FileCommands commands(st, msgs, dialog, loading);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.omx"));
  // Each iteration saves to the same path, over the file the previous iteration wrote.
  for (auto _ : state) benchmark::DoNotOptimize(commands.SaveTo(path));
}
BENCHMARK(BM_SaveCommandToDisk)->Unit(benchmark::kMicrosecond);

void BM_OpenCommandFromDisk(benchmark::State& state) {
  kav::AppState st = FullProgram();
  kav::ScriptedMessages msgs;
  NoDialog dialog;
  NoLoading loading;
  kav::FileCommands commands(st, msgs, dialog, loading);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.omx"));
  // Saved once before timing, so every iteration opens the same file.
  commands.SaveTo(path);
  for (auto _ : state) commands.OpenFile(path);
  // Any message shown during the opens means a failed read, and it marks the benchmark with an
  // error.
  if (!msgs.shown().empty()) state.SkipWithError("the file did not read back");
}
BENCHMARK(BM_OpenCommandFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
