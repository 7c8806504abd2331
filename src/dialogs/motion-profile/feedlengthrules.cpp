/*
 * Converts between a program line and the Feed to Length fields. Load reads the move and
 * second-speed settings, CleanUp normalises both distances, Type picks the plain or the
 * speed-change instruction from the checkbox, and Store writes the fields back. AnalysisInput
 * copies what the profile analysis needs.
 */
#include "dialogs/motion-profile/feedlengthrules.h"

#include "dialogs/common/panelvars.h"
#include "model/units.h"

namespace kav {

FeedLengthRules::Fields FeedLengthRules::Load(ProgLine& line, AppState& st) const {
  Fields f;
  f.move = LoadMove(line, QStringLiteral("FeedLength"), st);
  f.speed2 = line.FeedSpeed2;
  // The text is formatted from the stored rev/s value in the move axis's units.
  f.speed2Text = FormatSpeed(line.FeedSpeed2, st.Axes, f.move.axis);
  f.speed2FromMMI = IsSet(line.Speed2FromMMI);
  f.speed2Var = PanelVarIndex(line.MMISpeed2Var);
  // The checkbox is on only for the speed-change instruction type.
  f.changeSpeed = line.InstType == kFeedLengthSpeedChange;
  return f;
}

FeedLengthRules::Fields FeedLengthRules::CleanUp(const Fields& in, const AppState& st) const {
  Fields f = in;
  const DistFix d = CleanUpDist(f.move.distText, st.Axes, f.move.axis);
  f.move.dist = d.steps;
  f.move.distText = d.text;
  // The second distance is cleaned against the distance just cleaned, not the typed one, so it is
  // judged within the final move length.
  const DistFix d2 = CleanUpDist2(f.move.dist2Text, st.Axes, f.move.axis, f.move.dist);
  f.move.dist2 = d2.steps;
  f.move.dist2Text = d2.text;
  return f;
}

int16_t FeedLengthRules::Type(const Fields& f) const { return f.changeSpeed ? kFeedLengthSpeedChange : kFeedLength; }

void FeedLengthRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  StoreMove(f.move, line, /*withDirection=*/true, /*withDist2Var=*/true);
  line.FeedDist = f.move.dist;
  line.FeedDist2 = f.move.dist2;
  // The second speed is written as held, in rev/s.
  line.FeedSpeed2 = f.speed2;
  StorePanelVar(f.speed2FromMMI, f.speed2Var, line.Speed2FromMMI, line.MMISpeed2Var);
}

MoveInput FeedLengthRules::AnalysisInput(const Fields& f) {
  MoveInput in;
  in.axis = f.move.axis;
  in.speedBar = f.move.speedBar;
  in.accelBar = f.move.accelBar;
  in.decelBar = f.move.decelBar;
  in.dist = f.move.dist;
  in.dist2 = f.move.dist2;
  in.speed2 = f.speed2;
  in.distFromMMI = f.move.distFromMMI;
  in.speedFromMMI = f.move.speedFromMMI;
  in.changeSpeed = f.changeSpeed;
  in.dist2FromMMI = f.move.dist2FromMMI;
  in.speed2FromMMI = f.speed2FromMMI;
  return in;
}

}  // namespace kav
