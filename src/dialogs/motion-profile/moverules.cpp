/*
 * Moves a program line into a feed dialog's move fields and back, and cleans the second-speed box.
 * Most of the work is passed to the shared load, store and panel-variable helpers.
 */
#include "dialogs/motion-profile/moverules.h"

#include <algorithm>
#include <cmath>

#include "dialogs/common/axislist.h"
#include "dialogs/common/movevalues.h"
#include "dialogs/common/panelvars.h"
#include "model/models.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav {

QString DistText(int32_t steps, const AxisConfig& cfg, int axis) { return DistBoxText(steps, cfg, axis); }

// The typed number is turned into rev/s when the axis uses units. It is then capped at the first
// speed and quantised: for example, 12 typed with a first speed of 10 becomes 10. An axis outside
// 0..7 skips the unit conversion.
Speed2Clean CleanUpSpeed2(const QString& typed, double speed1, const AxisConfig& cfg, int axis) {
  double s = LeadingNumber(typed);
  if (axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis])) s = UnitsToRevs(s, cfg, axis);
  if (s > speed1) s = speed1;
  // The limits and the quantisation are those of the first speed.
  Speed2Clean r;
  r.revs = static_cast<float>(QuantiseSpeed(s, cfg, axis));
  r.text = FormatSpeed(r.revs, cfg, axis);
  return r;
}

MoveFields LoadMoveBars(const ProgLine& line, const QString& formName, const AxisConfig& cfg, int axis) {
  MoveFields f;
  f.axis = axis;
  // The bar limits for this form and axis are passed in, so the loaded bars are held within them.
  LoadSpeedAndRates(f, line, SetBarLimits(formName, cfg, axis), cfg, LoadedSpeedText::StoredWhenHeld,
                    RateText::Formatted);
  return f;
}

FeedMoveFields LoadMove(const ProgLine& line, const QString& formName, const AppState& st) {
  FeedMoveFields f;
  LoadMoveFields(f, line, st, formName, LoadedSpeedText::StoredWhenHeld, RateText::Formatted);
  f.dist2 = line.FeedDist2;
  // The second distance is formatted for the axis the loaded line selected.
  f.dist2Text = DistText(line.FeedDist2, st.Axes, f.axis);
  f.dist2FromMMI = IsSet(line.Dist2FromMMI);
  f.dist2Var = PanelVarIndex(line.MMIDist2Var);
  return f;
}

void StoreMove(const FeedMoveFields& f, ProgLine& line, bool withDirection, bool withDist2Var) {
  MoveMembers m;
  // Leaving the distance out makes StoreMoveFields keep the line's distance as it is.
  m.dist = false;  // the dialog's own
  m.direction = withDirection;
  StoreMoveFields(f, line, m);
  if (withDist2Var) StorePanelVar(f.dist2FromMMI, f.dist2Var, line.Dist2FromMMI, line.MMIDist2Var);
}

}  // namespace kav
