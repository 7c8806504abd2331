#pragma once
// What both move-control families show and store (the feed windows and the
// motion windows): axis, distance, speed, rates, direction, wait option and
// the panel-variable choices, with the loading and storing rules they share.
// A family extends MoveFields with its own controls' values; where the
// families' rules differ the caller says which rule applies.
#include <QString>
#include <cstdint>

#include "dialogs/common/moveoptions.h"
#include "model/appstate.h"
#include "model/normalisers.h"
#include "model/progline.h"

namespace kav {

struct MoveFields {
  int axis = 0;                        // Drive.ListIndex
  WaitOption wait = WaitOption::WaitAll;
  int32_t dist = 1;                    // the distance as last cleaned up (Dist, DistSteps)
  QString distText;
  QString speedText;
  int speedBar = 1;                    // 1/40 rev/s
  QString accelText;
  int accelBar = 1;
  QString decelText;
  int decelBar = 1;
  int direction = 0;                   // 0 CW, 1 CCW
  bool distFromMMI = false;            // getmmidst
  int distVar = 0;                     // dstname
  bool speedFromMMI = false;           // GetMMISpd
  int speedVar = 0;                    // spdname

  float Speed() const { return static_cast<float>(speedBar / 40.0); }
};

// A plain decimal text: as many digits as needed, no trailing zeros.
QString PlainDecimal(double v);
// An acceleration as the motion windows show it: FormatAccel, with as many
// more decimals as it takes for the text to read back as the same whole rev/s².
QString AccelText(double revsPerSec2, const AxisConfig& cfg, int axis);

// How a loaded line's speed shows in its box.
enum class LoadedSpeedText {
  BarValue,        // the bar's value; a speed that is not finite reads as 0
  StoredWhenHeld,  // the stored speed when the bar holds it exactly, else the bar's value
};
// How an acceleration shows in its box.
enum class RateText {
  Formatted,  // FormatAccel as it is
  ReadsBack,  // more decimals until the text reads back as the same rate (AccelText)
};

// An acceleration as its text box shows it under `rule`.
QString RateBoxText(double revsPerSec2, const AxisConfig& cfg, int axis, RateText rule);

// The speed and rate bars and boxes of a line for the axis f.axis within
// `limits` (a bar never leaves them; the deceleration's own minimum when the
// window has one).
void LoadSpeedAndRates(MoveFields& f, const ProgLine& line, const BarLimits& limits, const AxisConfig& cfg,
                       LoadedSpeedText speedText, RateText rateText);

// The shared steps of activation: axis, wait option, distance, speed and
// rates (as LoadSpeedAndRates with the window's slider limits), direction
// and the panel-variable choices.
void LoadMoveFields(MoveFields& f, const ProgLine& line, const AppState& st, const QString& formName,
                    LoadedSpeedText speedText, RateText rateText);

// Which of the shared values a window writes back in OK.
struct MoveMembers {
  bool dist = true;       // disttext -> FeedDist
  bool decel = true;      // decelbar -> DecelRate
  bool direction = true;  // cw, ccw -> Direction
  bool distVar = true;    // getmmidst, dstname
  bool speedVar = true;   // GetMMISpd, spdname
  bool wait = true;       // OptProceed, OptWait, OptWaitAll
};

// OK's write-back of the members given: the speed from the bar, the rates
// from their bars, a panel variable only when its box is ticked, the axis.
void StoreMoveFields(const MoveFields& f, ProgLine& line, const MoveMembers& members);

}  // namespace kav
