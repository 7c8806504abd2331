/*
 * Works out when and where a Feed & Set Output move changes its output, and builds the points for
 * the graph and the output strip. AnalyseOutputMove checks the move's inputs first. If they are
 * usable, it builds the single-speed shape and uses OutputTime to find the instant the move passes
 * D2. It then lets ShowShape fill the speed graph, and finally builds the level trace and the "Set
 * Output" texts. Every early return sets only a case code, so the texts stay empty.
 */
#include "dialogs/motion-profile/profile/outputpoint.h"

#include <algorithm>
#include <cmath>

#include "model/numconv.h"
#include "model/units.h"

namespace kav {

// The width is kept to 2..500 ms, rounded to whole milliseconds and turned into seconds, e.g. 1000
// gives 0.5 and 0 gives 0.002.
double PulseSeconds(double pulseMs) {
  if (!(pulseMs >= 2)) pulseMs = 2;  // NaN too
  if (pulseMs > 500) pulseMs = 500;
  return static_cast<double>(RoundHalfEven(pulseMs)) / 1000.0;
}

// Inverts the distance formulas phase by phase: x = a·t²/2 on the first ramp, a constant V1 cruise
// for Trap1, and otherwise the deceleration counted back from the end. Example: D = 1000, d =
// 2000, total = 2 and D2 = 750 give 2 - √(2·250/2000) = 1.5 s.
double OutputTime(const MoveQuantities& q, const ProfileShape& s, double D2) {
  const double ta = s.rows.front().time, da = s.rows.front().dist;
  if (D2 <= da) return std::sqrt(2 * D2 / q.a);
  if (s.kase == ProfileCase::Trap1) {
    const double v = q.V1, dd = s.rows[2].dist;
    if (D2 < q.D - dd) return ta + (D2 - da) / v;
  }
  return s.total - std::sqrt(2 * (q.D - D2) / q.d);
}

OutputAnalysis AnalyseOutputMove(const OutputInput& in, const AxisConfig& cfg, ProfilePoints& pts) {
  OutputAnalysis r;
  MoveInput move = in.move;
  move.changeSpeed = false;  // the output line has one speed
  if (move.distFromMMI || move.speedFromMMI) {
    r.move.kase = ProfileCase::FromPanel;
    return r;
  }
  bool valid = false;
  const MoveQuantities q = Quantities(move, cfg, valid);
  // `!(spr > 0)` also catches NaN.
  if (!(q.spr > 0)) {
    r.move.kase = ProfileCase::NoResolution;
    return r;
  }
  if (!valid) {
    r.move.kase = ProfileCase::Refused;
    return r;
  }
  const ProfileShape s = SingleSpeedShape(q);
  const double T = s.total;
  const double tOut = OutputTime(q, s, q.D2);
  if (!std::isfinite(tOut)) {
    r.move.kase = ProfileCase::Refused;
    return r;
  }
  r.move = ShowShape(s, q, cfg, move.axis, pts);
  if (!r.move.Shown()) return r;
  r.tOut = tOut;

  // The pulse, which takes time but no distance, is drawn over 5 % of the
  // move beyond its end.
  const bool pulse = in.condition == kOutHighPulse || in.condition == kOutLowPulse;
  const double w = PulseSeconds(in.pulseMs);
  if (pulse) {
    // Slot 23 adds one point past the move, at zero speed, so the curve runs on across the pulse.
    pts.TimePts[23] = static_cast<float>(T + w);
    pts.SpeedPts[23] = 0;
    pts.DistPts[23] = static_cast<float>(1.05 * q.D);
    r.move.points = 23;
  }

  const bool lowAfter = in.condition == kOutLow || in.condition == kOutLowPulse;
  const float before = lowAfter ? 1.0f : 0.0f, after = lowAfter ? 0.0f : 1.0f;
  OutputTrace& tr = r.trace;
  // The counter is raised before each write, so the trace fills indices from 1, as the profile
  // does.
  auto add = [&tr](double t, float level, double x) {
    ++tr.points;
    tr.OutTimePts[tr.points] = static_cast<float>(t);
    tr.OutLevelPts[tr.points] = level;
    tr.OutDistPts[tr.points] = static_cast<float>(x);
  };
  // For kOutHighPulse, the trace at the end of the move is (0,0), (T,0), (T,1), (T+w,1), (T+w,0):
  // the pulse falls back to the level it had before.
  add(0, before, 0);
  // When the output changes during the move, the trace steps at tOut and no pulse is drawn.
  if (in.atDist) {
    r.outDist = FormatDist(q.D2, cfg, move.axis);
    r.outTime = TimeText(tOut);
    add(tOut, before, q.D2);
    add(tOut, after, q.D2);
    add(T, after, q.D);
  } else {
    r.outDist = FormatDist(q.D, cfg, move.axis);
    r.outTime = TimeText(T);
    add(T, before, q.D);
    add(T, after, q.D);
    if (pulse) {
      add(T + w, after, 1.05 * q.D);
      add(T + w, before, 1.05 * q.D);
    }
  }
  // The strip is drawn only when the output distance is typed rather than taken from a panel
  // variable.
  r.strip = !in.dist2FromMMI;
  return r;
}

}  // namespace kav
