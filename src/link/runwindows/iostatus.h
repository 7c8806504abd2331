#pragma once
#include <vector>

#include "link/hubmessage.h"
#include "link/runwindow.h"
#include "model/appstate.h"

namespace kav {

// One indicator and the picture it gets.
struct IoSet {
  IoArray array;
  int element;
  Led led;
  bool operator==(const IoSet&) const = default;
};

// The revision from which Ixo, WX and JX drives report their Y outputs and
// extended inputs (single precision).
inline constexpr float kIoRevision = 1.53f;

// Whether input bit `input` (0-based) of the axis shows as a limit input:
// inputs 7 and 8, unless the drive is an AC Corva or a Tolm, or the axis
// does not use its limits (LimitMode 2).
bool RedLED(const AppState& st, int input, int axis);

// The indicators an AxisStatusMsg (241..248) sets: the inputs (b2 + 16 b3)
// and outputs (b4) of one axis. A bit of 0 shows lit, 1 unlit.
std::vector<IoSet> ShowStatus(const AppState& st, const HubMsg& m);
// The indicators an XInputStatusMsg (213..220) sets: X1..X7 (b2 + 16 b3).
std::vector<IoSet> ShowXStatus(const AppState& st, const HubMsg& m);
// The indicators an OutputStatusMsg (221..228) sets: the outputs (b2).
std::vector<IoSet> ShowOutStatus(const AppState& st, const HubMsg& m);

// The indicators of any of the three status messages; nothing for other codes.
std::vector<IoSet> StatusIndicators(const AppState& st, const HubMsg& m);

}  // namespace kav
