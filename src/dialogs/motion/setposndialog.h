/*
 * Declares the Set Position window on top of SetPosnRules, with an axis list, a position box and
 * its unit label.
 */
#pragma once
// The Set Position window.
#include "dialogs/common/instdialog.h"
#include "dialogs/motion/setposnrules.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kav::motion {

class SetPosnDialog : public RulesDialog<SetPosnRules> {
 public:
  explicit SetPosnDialog(AppState& st, QWidget* parent = nullptr);

 protected:
  void Activate(ProgLine& line) override;
  void CleanUpValues() override;
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;

 private:
  QComboBox* Drive;
  QLineEdit* disttext;
  QLabel* distunit;
  // Steps from the last clean-up, handed back by FromControls.
  int32_t distSteps_ = 0;
  // Nonzero while the controls are written from code; handlers return at once.
  int updating_ = 0;
};

}  // namespace kav::motion
