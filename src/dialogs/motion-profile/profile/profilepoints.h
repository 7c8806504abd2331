#pragma once
#include <array>

namespace kav {

// The points a move profile hands to the speed graph: one instant per index,
// time in seconds from the start, speed in rev/s, distance in steps. A
// profile writes indices 1..n; index 0 and indices above n keep what they
// held before.
inline constexpr int kProfilePointSlots = 36;
using PointArray = std::array<float, kProfilePointSlots>;

struct ProfilePoints {
  PointArray TimePts{};
  PointArray SpeedPts{};
  PointArray DistPts{};
};

// One ramp of constant acceleration (sign +1) or deceleration (sign -1),
// sampled at 11 evenly spaced instants into indices first..first + 10.
// Speeds and distances are in steps; spr turns the speed into rev/s.
struct Ramp {
  double startTime = 0;   // s
  double duration = 0;    // s
  double startSpeed = 0;  // steps/s
  double startDist = 0;   // steps
  double rate = 0;        // steps/s^2, always positive
  int sign = +1;
};
void SampleRamp(const Ramp& r, double spr, int first, ProfilePoints& pts);

}  // namespace kav
