/*
 * Load shows a stored Duration on the bar and in the box. CleanUp and Normalise both go through
 * CleanUpDelay. Store writes the bar's hundredths as Duration.
 */
#include "dialogs/flow/waittimerules.h"

#include <algorithm>

#include "dialogs/common/movevalues.h"
#include "dialogs/common/slidertext.h"
#include "model/numconv.h"

namespace kav {

WaitTimeFields WaitTimeRules::Normalise(const QString& typed) {
  const DelayFix d = CleanUpDelay(typed);
  return Fields{d.text, d.bar};
}

WaitTimeFields WaitTimeRules::Load(ProgLine& line, AppState& /*st*/) const {
  if (line.Duration < 1) line.Duration = 1;
  Fields f;
  // For example, Duration 45000 shows the bar at 30000 and the text DelayBarText gives for 30000.
  f.bar = std::min<int32_t>(line.Duration, kWaitBarMax);
  f.text = DelayBarText(f.bar);
  return f;
}

WaitTimeFields WaitTimeRules::CleanUp(const Fields& f, const AppState& /*st*/) const { return Normalise(f.text); }

int16_t WaitTimeRules::Type(const Fields& /*f*/) const { return kWaitTime; }

void WaitTimeRules::Store(const Fields& f, ProgLine& line, AppState& /*st*/) const {
  // The clamp keeps Duration within 1..30000 even if the bar value was never normalised.
  line.Duration = std::clamp(f.bar, kWaitBarMin, kWaitBarMax);
}

}  // namespace kav
