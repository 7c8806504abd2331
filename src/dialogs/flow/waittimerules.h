#pragma once
// The rules of the Wait Time window (type 4): a wait of 0.01 to 300.00 s shown
// as seconds in a box and as hundredths on a scroll bar kept in step.
#include <QString>

#include "dialogs/common/rulesunit.h"

namespace kav {

inline constexpr int kWaitBarMin = 1;
inline constexpr int kWaitBarMax = 30000;

struct WaitTimeFields {
  QString text;  // delaytime, seconds "#0.00"
  int bar = 1;   // timebar, hundredths of a second
  bool operator==(const WaitTimeFields&) const = default;
};

class WaitTimeRules : public DialogRules<WaitTimeFields> {
 public:
  // A Duration below 1 becomes 1 in the record (it stays after Cancel); one
  // above the bar's end shows as 300.00.
  Fields Load(ProgLine& line, AppState& st) const override;
  // The typed time normalised into the box and the bar.
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  // Only the bar is stored.
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  // The box after it lost the focus (or Enter): 0.01..300, "#0.00", and the
  // bar at the hundredths the text shows.
  static Fields Normalise(const QString& typed);
};

}  // namespace kav
