/*
 * Moves the Repeat fields between a program line and the window. Every path for the count goes
 * through CleanUpCount, which holds it to 1..65535.
 */
#include "dialogs/flow/repeatrules.h"

#include <algorithm>

#include "dialogs/common/panelvars.h"
#include "model/numconv.h"

namespace kav {

namespace {
constexpr int kMaxCount = 65535;
}

QString RepeatRules::CleanUpCount(const QString& text) {
  // The ±1e30 clamp keeps the float cast finite. Rounding is half to even, so "2.5" gives "2",
  // "3.5" gives "4" and "0" gives "1".
  float v = static_cast<float>(std::clamp(LeadingNumber(text), -1e30, 1e30));
  v = std::clamp(v, 1.0f, static_cast<float>(kMaxCount));
  return IntText(RoundHalfEven(v));
}

RepeatFields RepeatRules::Load(ProgLine& line, AppState& /*st*/) const {
  Fields f;
  f.countText = IntText(std::clamp<int32_t>(line.RepeatCount, 1, kMaxCount));
  // Any stored direction other than 0 or 1 loads as -1, which leaves both options unchecked.
  f.direction = line.Direction == 1 ? 1 : line.Direction == 0 ? 0 : -1;
  f.dispCount = IsSet(line.SpeedFromMMI);
  // The wait tick is the inverse of ProceedAtOnce.
  f.wait = !IsSet(line.ProceedAtOnce);
  f.fromPanel = IsSet(line.UseMMI);
  f.var = PanelVarIndex(line.MMIVar);
  return f;
}

RepeatFields RepeatRules::CleanUp(const Fields& f, const AppState& /*st*/) const {
  Fields out = f;
  out.countText = CleanUpCount(f.countText);
  return out;
}

int16_t RepeatRules::Type(const Fields& /*f*/) const { return kRepeat; }

void RepeatRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  // The count text is cleaned again and then parsed, so the stored count is always in 1..65535.
  line.RepeatCount = static_cast<int32_t>(LeadingNumber(CleanUpCount(f.countText)));
  StorePanelVar(f.fromPanel, f.var, line.UseMMI, line.MMIVar);
  line.SpeedFromMMI = ToFlag(f.dispCount);
  line.ProceedAtOnce = ToFlag(!f.wait);
  // Direction -1, with neither option checked, is stored as 0.
  line.Direction = f.direction == 1 ? 1 : 0;
}

}  // namespace kav
