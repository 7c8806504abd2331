#pragma once
// The analysis of a feed move: which profile the move follows, the phases of
// the analysis table with their times and distances, the peak speed and the
// points of the speed graph. Plain arithmetic on the dialog's values; it
// writes nothing into the program line.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "dialogs/motion-profile/profile/profilepoints.h"
#include "model/axisconfig.h"

namespace kav {

// The profile an analysis chose, or why there is none.
enum class ProfileCase {
  FromPanel,     // a distance or a speed comes from a panel variable
  NoResolution,  // the axis has no steps per revolution to work with
  Refused,       // the values give no sound profile (second speed above the first, ...)
  Tri1,          // one speed, never reached
  Trap1,         // one speed, reached
  V2Tri,         // change of speed, the move too short for the second speed
  V2Trap,        // change of speed before the second speed is reached
  V1Trap,        // change point inside the final deceleration: a plain trapezoid
  DblTrap,       // both speeds reached
  TriTrap,       // second speed reached, the first not
};

// The dialog's values an analysis reads.
struct MoveInput {
  int axis = 0;         // Drive index
  int speedBar = 0;     // SpeedBar value: rev/s x 40
  int accelBar = 0;     // rev/s^2
  int decelBar = 0;     // rev/s^2
  int32_t dist = 0;     // Dist, steps
  int32_t dist2 = 0;    // Dist2, steps (change of speed)
  float speed2 = 0;     // Speed2, rev/s (change of speed)
  bool distFromMMI = false;
  bool speedFromMMI = false;
  bool changeSpeed = false;
  bool dist2FromMMI = false;
  bool speed2FromMMI = false;
};

// One row of the analysis table in numbers: seconds and steps.
struct PhaseRow {
  double time = 0;
  double dist = 0;
};

struct MoveAnalysis {
  ProfileCase kase = ProfileCase::FromPanel;
  // Rows of the table in use (ShowHideStats): 0, 3, 4, 5 or 6; the last row
  // in use is the total.
  int rows = 0;
  std::array<PhaseRow, 6> phases{};
  std::array<QString, 6> timeTexts;  // "####0.000"
  std::array<QString, 6> distTexts;  // FormatDist of the axis
  double peakRevs = 0;               // rev/s
  QString peakSpeed;                 // FormatSpeed of the axis
  int points = 0;                    // graph points 1..points written; 0: the graph stays as it was

  // True when the table and the graph show this analysis.
  bool Shown() const { return rows > 0; }
};

// The captions of the table rows for a row count (row 0 is always "Accel").
// For a count other than 3..6 the captions stay as they are: the result is
// empty then.
std::vector<QString> StatCaptions(int rows);

// The text shown over the graph when a move can't be analysed.
QString CantAnalyseText(ProfileCase why);
inline constexpr const char* kPanelVariableText =
    "Analysis of this move can't be done, because speed or distance is an MMI variable and is therefore "
    "unknown at this time.";

// The move in steps and seconds, as the analysis sees it.
struct MoveQuantities {
  double spr = 0;               // steps per revolution
  double speed1 = 0;            // rev/s, the speed bar's value / 40
  double speed2 = 0;            // rev/s, the second speed
  double V1 = 0, V2 = 0;        // steps/s
  double a = 0, d = 0;          // steps/s^2
  double D = 0, D2 = 0;         // steps, after the clean-up limits
  double da1 = 0, dd1 = 0, da2 = 0, dd2 = 0;
};

// Reads the input into steps and seconds: the distance at least 1 step and
// at most 16,000,000, the second distance within 1..distance. `valid` is
// false when the axis has no resolution or a speed or rate is not positive.
MoveQuantities Quantities(const MoveInput& in, const AxisConfig& cfg, bool& valid);

// The change-of-speed case the order of tests picks.
ProfileCase ChooseSpeedChangeCase(const MoveQuantities& q);

// The whole analysis of a Feed to Length move. Writes the graph points
// 1..points into `pts` when the analysis can be shown.
MoveAnalysis AnalyseMove(const MoveInput& in, const AxisConfig& cfg, ProfilePoints& pts);

// --- shared by the Feed & Set Output analysis ------------------------------

// A profile in numbers: table rows (the total last), peak speed, ramps.
struct ProfileShape {
  ProfileCase kase = ProfileCase::Refused;
  std::vector<PhaseRow> rows;
  double peakRevs = 0;  // rev/s
  double total = 0;     // s
  std::vector<Ramp> ramps;
};
// The profile cases. Single speed: PlotTrap1 (da1 + dd1 < D), PlotTri1.
ProfileShape PlotTrap1(const MoveQuantities& q);
ProfileShape PlotTri1(const MoveQuantities& q);
// Change of speed, as ChooseSpeedChangeCase picks them.
ProfileShape PlotV2Tri(const MoveQuantities& q);
ProfileShape PlotV2Trap(const MoveQuantities& q);
ProfileShape PlotV1Trap(const MoveQuantities& q);
ProfileShape PlotDblTrap(const MoveQuantities& q);
ProfileShape PlotTriTrap(const MoveQuantities& q);
// PlotTri1 or PlotTrap1.
ProfileShape SingleSpeedShape(const MoveQuantities& q);
// Formats a shape into an analysis and writes its points.
MoveAnalysis ShowShape(const ProfileShape& s, const MoveQuantities& q, const AxisConfig& cfg, int axis,
                       ProfilePoints& pts);

QString TimeText(double seconds);  // "####0.000"

}  // namespace kav
