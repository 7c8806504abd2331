#pragma once
// The analysis of a Feed & Set Output move: the single-speed profile with
// the instant and place at which the output changes, the "Set Output" row
// and the output trace drawn in the strip above the speed curve.
#include <QString>
#include <array>
#include <cstdint>

#include "dialogs/motion-profile/profile/moveprofile.h"

namespace kav {

// Output conditions, the index of the OptState buttons.
enum OutputCondition : int { kOutHigh = 0, kOutLow = 1, kOutHighPulse = 2, kOutLowPulse = 3 };

struct OutputInput {
  MoveInput move;          // axis, bars, Dist, Dist2 and the panel-variable boxes of distance and speed
  bool dist2FromMMI = false;  // GetMMIdist2: the output distance comes from a panel variable
  bool atDist = false;        // OptAtDist: the output changes during the move
  int condition = kOutHighPulse;
  double pulseMs = 500;       // the pw box, milliseconds
};

// The output's level along the move: 1 high (open), 0 low (closed).
struct OutputTrace {
  std::array<float, kProfilePointSlots> OutTimePts{};
  std::array<float, kProfilePointSlots> OutLevelPts{};
  std::array<float, kProfilePointSlots> OutDistPts{};
  int points = 0;
};

struct OutputAnalysis {
  MoveAnalysis move;   // the table, the peak speed and the graph points
  double tOut = 0;     // s: when the move passes the output distance
  QString outDist;     // the "Set Output" row; empty when the move can't be analysed
  QString outTime;
  OutputTrace trace;
  bool strip = false;  // the strip, its labels and the trace are drawn
};

// The pulse width the analysis uses, in seconds: the box's value kept to
// 2..500 ms as its clean-up keeps it.
double PulseSeconds(double pulseMs);

// When a single-speed move of the given shape passes distance D2.
double OutputTime(const MoveQuantities& q, const ProfileShape& s, double D2);

OutputAnalysis AnalyseOutputMove(const OutputInput& in, const AxisConfig& cfg, ProfilePoints& pts);

}  // namespace kav
