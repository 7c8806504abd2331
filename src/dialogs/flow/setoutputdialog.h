#pragma once
#include <map>

#include "dialogs/common/instdialog.h"
#include "dialogs/flow/setoutputrules.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kav {

class AxisListBox;

// The Set Output window: Enter normalises the pulse width (the hidden
// default button) and never closes the window.
class SetOutputDialog : public RulesDialog<SetOutputRules> {
 public:
  explicit SetOutputDialog(AppState& st, QWidget* parent = nullptr);

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  void AxisClicked(int index);  // LabelOutputs and the layout
  void ConditionClicked();

  QComboBox* drive_;
  AxisListBox* driveList_;
  QGroupBox* outputFrame_;
  std::map<int, QRadioButton*> optout_;
  QRadioButton* optState_[4];
  QLineEdit* pw_;
};

}  // namespace kav
