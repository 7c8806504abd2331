#pragma once
// Feed to Length (types 0 and 22): the move with an optional change to a
// second speed part-way.
#include "dialogs/common/rulesunit.h"
#include "dialogs/motion-profile/moverules.h"
#include "dialogs/motion-profile/profile/moveprofile.h"

namespace kav {

struct FeedLengthFields {
  FeedMoveFields move;
  bool changeSpeed = false;  // ChkChangeSpeed: type 22
  float speed2 = 0;          // Speed2: the second speed as last cleaned up, rev/s
  QString speed2Text;
  bool speed2FromMMI = false;
  int speed2Var = 0;
};

class FeedLengthRules : public DialogRules<FeedLengthFields> {
 public:
  Fields Load(ProgLine& line, AppState& st) const override;
  // OK's clean-up: the distance, then the second distance within it.
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields& f) const override;
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;

  // What the analysis reads of the dialog.
  static MoveInput AnalysisInput(const Fields& f);
};

}  // namespace kav
