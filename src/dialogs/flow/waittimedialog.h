#pragma once
#include "dialogs/common/instdialog.h"
#include "dialogs/flow/waittimerules.h"

class QLineEdit;
class QScrollBar;

namespace kav {

// The Wait Time window: Enter normalises the box (the hidden default
// button) and never closes the window.
class WaitTimeDialog : public RulesDialog<WaitTimeRules> {
 public:
  explicit WaitTimeDialog(AppState& st, QWidget* parent = nullptr);

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  void NormaliseBox();
  QLineEdit* delaytime_;
  QScrollBar* timebar_;
};

}  // namespace kav
