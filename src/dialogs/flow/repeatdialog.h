/*
 * Declares the Repeat window: a RulesDialog over RepeatRules whose widgets ToControls and
 * FromControls map to and from RepeatFields.
 */
#pragma once
#include "dialogs/common/instdialog.h"
#include "dialogs/flow/repeatrules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kav {

// The Repeat window.
class RepeatDialog : public RulesDialog<RepeatRules> {
 public:
  explicit RepeatDialog(AppState& st, QWidget* parent = nullptr);

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  void blankmmiframe();
  void unblankmmiframe();

  QLineEdit* nloopsbox_;
  QCheckBox* getmmi_;
  QComboBox* varname_;
  QCheckBox* dispCount_;
  QRadioButton* countUp_;
  QRadioButton* countDown_;
  QCheckBox* chkWait_;
};

}  // namespace kav
