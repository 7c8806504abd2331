/*
 * Maps the Feed to Position fields to a line, which stores the position as a magnitude plus a
 * direction flag.
 */
#include "dialogs/motion-profile/feedposnrules.h"

#include <climits>
#include <cstdlib>

namespace kav {

FeedPosnRules::Fields FeedPosnRules::Load(ProgLine& line, AppState& st) const {
  Fields f = LoadMove(line, QStringLiteral("FeedPosn"), st);
  // A stored magnitude beyond the 32-bit range's negative twin keeps its sign.
  const int32_t mag = line.FeedDist == INT32_MIN ? INT32_MAX : std::abs(line.FeedDist);
  // With Direction 1 the magnitude is negated, so FeedDist 500 gives -500; otherwise the stored
  // value is used with its own sign.
  f.dist = line.Direction == 1 ? -mag : line.FeedDist;
  f.distText = DistText(f.dist, st.Axes, f.axis);
  return f;
}

FeedPosnRules::Fields FeedPosnRules::CleanUp(const Fields& in, const AppState& st) const {
  Fields f = in;
  // The range is signed because the position may be negative.
  const DistFix d = CleanUpDist(f.distText, st.Axes, f.axis, DistRange::Signed);
  f.dist = d.steps;
  f.distText = d.text;
  return f;
}

void FeedPosnRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  StoreMove(f, line, /*withDirection=*/false, /*withDist2Var=*/false);
  // For example, -500 stores Direction 1 and FeedDist 500, while 500 stores Direction 0 and 500.
  line.Direction = f.dist < 0 ? 1 : 0;
  line.FeedDist = f.dist < 0 ? -f.dist : f.dist;
}

}  // namespace kav
