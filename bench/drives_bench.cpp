/*
 * Benchmarks RescaleProgram on a full program whose lines cycle through ten instruction kinds and
 * all eight axes. Each iteration rescales the program to a configuration with half again the steps
 * per unit, then back again.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "drives/rescale.h"
#include "model/units.h"

namespace {

// 200 lines of every kind that the rescale touches, spread over the axes.
std::array<kav::ProgLine, kav::kRecordCount> FullProgram() {
  static constexpr int16_t kTypes[] = {kav::kFeedLength,  kav::kFeedReturn,    kav::kFeedSensorSafety,
                                       kav::kFeedSetOutput, kav::kFeedLengthSpeedChange, kav::kSeekHome,
                                       kav::kWaitInput,   kav::kMMIPrompt,     kav::kStartStop,
                                       kav::kSetPosition};
  std::array<kav::ProgLine, kav::kRecordCount> prog{};
  // Only the first kLineCount records are filled. Any further record keeps the zero values from
  // prog{}.
  for (int i = 0; i < kav::kLineCount; ++i) {
    kav::ProgLine& p = prog[i];
    p.InstType = kTypes[i % 10];
    p.SubType = static_cast<int16_t>(i % 5);
    p.Axis = static_cast<int16_t>(i % 8);
    p.JogAxisLR = static_cast<int16_t>((i + 1) % 8);
    p.JogAxisUD = static_cast<int16_t>((i + 2) % 8);
    p.FeedDist = p.FeedDist2 = p.SafetyLimitDist = 1000 + 977 * i;
    p.FeedSpeed = p.FeedSpeed2 = p.ReturnSpeed = p.JogSpeed = p.JogSpeedLR = p.JogSpeedUD = 0.5f + i % 40;
    p.AccelRate = p.DecelRate = p.JogAccel = p.JogAccelLR = p.JogAccelUD = 10 + 13 * i;
    p.HiLimit = 100 * i;
    p.HiLimitFrac = 5000;
  }
  return prog;
}

void BM_RescaleFullProgram(benchmark::State& state) {
  kav::AxisConfig before;
  kav::InitHardware(before);
  kav::AxisConfig after = before;
  for (int a = 0; a < 8; ++a) {
    after.StepsPerUnit[a] = before.StepsPerUnit[a] * 3 / 2;
    after.SprCode[a] = 5;
  }
  auto prog = FullProgram();
  // Both bases are taken before the loop. Each is paired in RescaleProgram with the configuration
  // it leads to: there with after, back with before.
  const kav::AxisScaleBase there = kav::ScaleBaseOf(before), back = kav::ScaleBaseOf(after);
  // Each iteration rescales the program to the new configuration and back:
  // two full rescales, so the values stay in their ranges.
  for (auto _ : state) {
    kav::RescaleProgram(there, after, prog);
    kav::RescaleProgram(back, before, prog);
    benchmark::DoNotOptimize(prog.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(2 * state.iterations());  // items = full-program rescales
}
BENCHMARK(BM_RescaleFullProgram)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
