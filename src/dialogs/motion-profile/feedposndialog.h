#pragma once
#include "dialogs/common/instdialog.h"
#include "dialogs/motion-profile/feedposnrules.h"

namespace kav {

class FeedControls;

// Feed to Position: a move to a signed target position.
class FeedPosnDialog : public RulesDialog<FeedPosnRules> {
 public:
  explicit FeedPosnDialog(AppState& st, QWidget* parent = nullptr);

  void SetUnits(int axis);
  FeedControls& Controls() { return *move_; }

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void CleanUpValues() override;

 private:
  FeedControls* move_ = nullptr;
};

}  // namespace kav
