#pragma once
// The rules of the If Input window: branch to a line when one input is high
// or low (type 10) or when several inputs hold (type 20).
#include <QString>

#include "dialogs/common/rulesunit.h"
#include "dialogs/flow/inputcond.h"

namespace kav {

struct IfInputFields {
  int axis = 0;           // axis list index
  bool multi = false;     // "Multiple Inputs"
  bool andInputs = true;  // "AND", else "OR"
  int ioNum = 0;          // the single choice (0..7, 128..135)
  bool low = true;        // `Low` selected, else `High`
  inputs::Grid grid{};
  QString lineText;       // linenum, the branch line 1-based
  bool wait = true;       // "Wait for all moves to finish"
  bool operator==(const IfInputFields&) const = default;
};

class IfInputRules : public DialogRules<IfInputFields> {
 public:
  Fields Load(ProgLine& line, AppState& st) const override;
  // The line box clamped and rounded; a hidden single choice becomes a
  // shown one.
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  Verdict Check(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  // A spin step of the line box: the number of the text plus or minus one,
  // to the nearest whole number (halves to even), kept at least 1 going down
  // and at most 200 going up; the edited line is not skipped.
  static QString SpinText(const QString& text, bool up);
};

}  // namespace kav
