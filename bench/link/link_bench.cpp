// Transfers against the simulated hub pacing its bytes at 19200 baud, as
// wall time over the wire time of the bytes moved (10 bits a byte), and the
// CPU the tool spends while it waits on a silent hub.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <ctime>

#include "hubrig.h"
#include "linecode/linecode.h"
#include "link/axisblock.h"
#include "link/download.h"
#include "link/upload.h"

namespace kav {
namespace {

constexpr double kByteSeconds = 10.0 / 19200.0;

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

void BM_DownloadFullProgramPaced(benchmark::State& state) {
  sim::Behaviour b;
  b.firmwareCode = 18;  // no drive set-up after the checksum
  b.paced = true;
  test::HubRig r(b);
  test::FillEveryType(r.st, 5);
  r.st.HubFirmware = FirmwareFromCode(18);
  // The bytes on the wire: "F", the codes, the block, the pool and its zero,
  // "K"; back: one "Y" per acknowledged piece and two checksum bytes.
  AppState copy = r.st;
  copy.StringPool.clear();
  copy.PoolLen = 0;
  qint64 codes = 0;
  for (int line = 0; line < kLineCount; ++line) codes += Compile(copy, line).size();
  const qint64 pool = copy.StringPool.size() + 1;
  const qint64 pieces = (pool + 31) / 32;
  const qint64 bytes = 1 + codes + 256 + pool + 1 + (1 + 200 + 8 + pieces) + 2;
  double wall = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const bool ok = r.link->DownloadProg(r.st.HubFirmware);
    wall += t.nsecsElapsed() / 1e9;
    if (!ok) state.SkipWithError("download failed");
  }
  state.counters["wire_bytes"] = static_cast<double>(bytes);
  // Over all iterations, not only the last one.
  state.counters["wall_over_wire"] = wall / state.iterations() / (bytes * kByteSeconds);
}
BENCHMARK(BM_DownloadFullProgramPaced)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UploadFullImagePaced(benchmark::State& state) {
  sim::Behaviour b;
  b.paced = true;
  test::HubRig r(b);
  AppState prog = r.st;
  test::FillEveryType(prog, 9);
  QByteArray img;
  prog.StringPool.clear();
  prog.PoolLen = 0;
  for (int line = 0; line < kLineCount; ++line) {
    QByteArray code = Compile(prog, line);
    code.resize(32, '\0');
    img += code;
  }
  img += SysString(prog);
  QByteArray pool = prog.StringPool;
  pool.resize(1536, '\0');
  r.hub.SetImage(img + pool);
  const qint64 bytes = 1 + 8194;
  double wall = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const UploadOutcome o = UploadProg(r.link->Exchange(), r.st, StandardLineCode(), {});
    wall += t.nsecsElapsed() / 1e9;
    if (o != UploadOutcome::Done) state.SkipWithError("upload failed");
  }
  state.counters["wire_bytes"] = static_cast<double>(bytes);
  state.counters["wall_over_wire"] = wall / state.iterations() / (bytes * kByteSeconds);
}
BENCHMARK(BM_UploadFullImagePaced)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SilentHubOneSecondWaitCpu(benchmark::State& state) {
  sim::Behaviour b;
  b.silent = true;
  test::HubRig r(b);
  double cpuMs = 0;
  for (auto _ : state) {
    const double c0 = CpuSeconds();
    const bool acked = r.link->Exchange().WaitAck(1.0);
    cpuMs = (CpuSeconds() - c0) * 1000.0;
    if (acked) state.SkipWithError("a silent hub acknowledged");
  }
  state.counters["cpu_ms"] = cpuMs;
}
BENCHMARK(BM_SilentHubOneSecondWaitCpu)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kav

BENCHMARK_MAIN();
