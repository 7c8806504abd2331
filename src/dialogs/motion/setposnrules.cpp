#include "dialogs/motion/setposnrules.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/common/movevalues.h"
#include "dialogs/motion/moverules.h"
#include "model/numconv.h"
#include "model/units.h"

namespace kav::motion {

namespace {
// Shown with decimals also without user units.
QString PositionText(int32_t steps, const AxisConfig& cfg, int axis) {
  if (axis >= 0 && axis <= 7 && IsSet(cfg.UseUnits[axis])) return DistBoxText(steps, cfg, axis);
  return FormatPattern(steps, QStringLiteral("#########0.0####"));
}
}  // namespace

void SetPosnRules::CleanUpDist(Fields& f, const AxisConfig& cfg) {
  f.DistSteps = kav::CleanUpDist(f.distText, cfg, f.axis, DistRange::Signed).steps;
  f.distText = PositionText(f.DistSteps, cfg, f.axis);
}

void SetPosnRules::SetUnits(Fields& f, const AxisConfig& cfg) {
  f.distUnit = f.axis >= 0 && f.axis <= 7 ? cfg.UnitName[f.axis] : QString();
}

void SetPosnRules::OnDrive(Fields& f, const AxisConfig& cfg, int axis) {
  f.axis = axis;
  SetUnits(f, cfg);
  CleanUpDist(f, cfg);
}

SetPosnRules::Fields SetPosnRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.axis = AxisIndex(line.Axis, st);
  // A magnitude from a file may be negative or beyond the range; the sign
  // is the Direction's and the value stays within what OK can store.
  const int64_t magnitude = line.FeedDist;
  const int64_t signedSteps = line.Direction == 1 ? -magnitude : magnitude;
  f.DistSteps = static_cast<int32_t>(std::clamp<int64_t>(signedSteps, -kMaxDist, kMaxDist));
  f.distText = PositionText(f.DistSteps, st.Axes, f.axis);
  SetUnits(f, st.Axes);
  return f;
}

SetPosnRules::Fields SetPosnRules::CleanUp(const Fields& in, const AppState& st) const {
  Fields f = in;
  CleanUpDist(f, st.Axes);
  return f;
}

void SetPosnRules::Store(const Fields& f, ProgLine& line, AppState&) const {
  line.Direction = f.DistSteps >= 0 ? 0 : 1;
  line.FeedDist = std::abs(f.DistSteps);
  line.Axis = static_cast<int16_t>(f.axis);
}

}  // namespace kav::motion
