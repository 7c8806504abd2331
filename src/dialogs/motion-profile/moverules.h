#pragma once
// The rules shared by the three feed dialogs' move controls: reading a line
// into them, the clean-ups of the distance, second distance and second speed
// boxes, and writing them back. Qt Core only.
#include <QString>
#include <cstdint>

#include "dialogs/common/movefields.h"
#include "dialogs/common/movevalues.h"
#include "dialogs/common/slidertext.h"
#include "model/appstate.h"
#include "model/normalisers.h"
#include "model/progline.h"

namespace kav {

// The text of a distance in steps: user units in "#########0.0####", or the
// whole steps (with a sign where there is one). The distance boxes' clean-ups
// are CleanUpDist and CleanUpDist2 (dialogs/common/movevalues.h).
QString DistText(int32_t steps, const AxisConfig& cfg, int axis);

// The second speed: capped at the first speed (rev/s), kept within the
// axis's limits and quantised like the first speed.
struct Speed2Clean {
  float revs = 0;
  QString text;
};
Speed2Clean CleanUpSpeed2(const QString& typed, double speed1, const AxisConfig& cfg, int axis);

// The speed and rate boxes and bars of a loaded line. Bars are kept within
// the axis's ranges; a box whose bar had to be kept in range shows the bar's
// value, so that text, bar and stored value agree.
MoveFields LoadMoveBars(const ProgLine& line, const QString& formName, const AxisConfig& cfg, int axis);

// The move values of the feed windows: the shared ones and the second
// distance (FeedPosn has no direction and no second distance).
struct FeedMoveFields : MoveFields {
  int32_t dist2 = 0;         // Dist2
  QString dist2Text;
  bool dist2FromMMI = false;
  int dist2Var = 0;
};

// Loads the shared part of a line.
FeedMoveFields LoadMove(const ProgLine& line, const QString& formName, const AppState& st);
// Writes the shared part: execution, speed and rates from the bars, the
// direction, the panel-variable choices (a variable only when its box is
// ticked) and the axis. Distances are the dialog's own.
void StoreMove(const FeedMoveFields& f, ProgLine& line, bool withDirection, bool withDist2Var);

}  // namespace kav
