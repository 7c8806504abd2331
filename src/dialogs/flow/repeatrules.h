#pragma once
// The rules of the Repeat window (type 7): how often the loop runs, typed or
// from a panel variable, the count shown on the panel and the wait option.
#include <QString>

#include "dialogs/common/rulesunit.h"

namespace kav {

struct RepeatFields {
  QString countText;     // nloopsbox
  bool fromPanel = false;  // getmmi
  int var = 0;           // varname
  bool dispCount = false;  // DispCount
  int direction = 1;     // 1 CountUp, 0 CountDown, -1 neither selected
  bool wait = true;      // ChkWait
  bool operator==(const RepeatFields&) const = default;
};

class RepeatRules : public DialogRules<RepeatFields> {
 public:
  Fields Load(ProgLine& line, AppState& st) const override;
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  // The count box normalised: 1..65535, to the nearest whole number.
  static QString CleanUpCount(const QString& text);
};

}  // namespace kav
