#pragma once
// The windows of the line-target family: GoToBox, CallDialog, IfMoving and
// ResetLoop over the one table of members.
#include <memory>

#include "dialogs/common/instdialog.h"
#include "dialogs/flow/linetargetrules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kav {

class LineNumberBox;
class AxisListBox;

class LineTargetDialog : public RulesDialog<LineTargetRules> {
 public:
  LineTargetDialog(AppState& st, LineMember m, QWidget* parent = nullptr);

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  QLineEdit* linenum_ = nullptr;
  LineNumberBox* lineBox_ = nullptr;
  QCheckBox* chkWait_ = nullptr;
  QComboBox* drive_ = nullptr;
  AxisListBox* driveList_ = nullptr;
};

}  // namespace kav
