/*
 * Declares the Feed & Return window. All its controls live in a MotionControls object, which
 * Controls() exposes, and every field change goes through Apply.
 */
#pragma once
// The Feed & Return window.
#include "dialogs/common/instdialog.h"
#include "dialogs/motion/feedreturnrules.h"

namespace kav::motion {

class MotionControls;

class FeedReturnDialog : public RulesDialog<FeedReturnRules> {
 public:
  explicit FeedReturnDialog(AppState& st, QWidget* parent = nullptr);
  MotionControls& Controls() { return *mc_; }

 protected:
  void Activate(ProgLine& line) override;
  void CleanUpValues() override;
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;

 private:
  void Apply(const std::function<void(Fields&)>& change);
  MotionControls* mc_;
};

}  // namespace kav::motion
