#pragma once
// Feed to Position (type 15): a move to a signed target position; the sign
// is the direction.
#include "dialogs/common/rulesunit.h"
#include "dialogs/motion-profile/moverules.h"

namespace kav {

using FeedPosnFields = FeedMoveFields;  // dist is the signed position

class FeedPosnRules : public DialogRules<FeedPosnFields> {
 public:
  Fields Load(ProgLine& line, AppState& st) const override;
  Fields CleanUp(const Fields& f, const AppState& st) const override;
  int16_t Type(const Fields&) const override { return kFeedPosition; }
  // The direction comes from the cleaned-up position: 1 when negative.
  void Store(const Fields& f, ProgLine& line, AppState& st) const override;
};

}  // namespace kav
