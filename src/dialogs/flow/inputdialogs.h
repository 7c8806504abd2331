/*
 * Declares the Wait Input and If Input windows. Each is a RulesDialog over its own rules type and
 * owns an InputPanel of shared controls. ToControls and FromControls move the rules' Fields into
 * and out of the controls, and Activate prepares the window for a program line. Wait Input adds a
 * four-way condition choice and a jog frame with direction, speed and acceleration boxes. If Input
 * adds a high/low choice, a line-number box and a wait checkbox.
 */
#pragma once
// The Wait Input and If Input windows.
#include <memory>

#include "dialogs/common/instdialog.h"
#include "dialogs/flow/ifinputrules.h"
#include "dialogs/flow/inputpanel.h"
#include "dialogs/flow/waitinputrules.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace kav {

class LineNumberBox;

class WaitInputDialog : public RulesDialog<WaitInputRules> {
 public:
  explicit WaitInputDialog(AppState& st, QWidget* parent = nullptr);
  const InputPanel& panel() const { return *panel_; }

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  void Refresh();  // enabled states, visibility, captions, layout, summary
  void AxisClicked(int index);
  void SetUnitLabels();

  std::unique_ptr<InputPanel> panel_;
  QVBoxLayout* outer_;
  QGroupBox* frameCondition_;
  QRadioButton* optState_[4];
  QGroupBox* frameJog_;
  QCheckBox* cw_;
  QLabel* lblSpeed_;
  QLineEdit* speedText_;
  QLabel* lblSpeedUnit_;
  QLabel* lblAccel_;
  QLineEdit* accelText_;
  QLabel* lblAccelUnit_;
  // What the jog boxes showed when the window was loaded. While a box still shows that text on the
  // same axis, OK stores the line's own value rather than the number parsed from the text.
  JogLoaded jogLoaded_;
  bool loading_ = false;
};

class IfInputDialog : public RulesDialog<IfInputRules> {
 public:
  explicit IfInputDialog(AppState& st, QWidget* parent = nullptr);
  const InputPanel& panel() const { return *panel_; }

 protected:
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;
  void Activate(ProgLine& line) override;

 private:
  void Refresh();

  std::unique_ptr<InputPanel> panel_;
  QVBoxLayout* outer_;
  QGroupBox* frameCondition_;
  QRadioButton* high_;
  QRadioButton* low_;
  QLineEdit* linenum_;
  LineNumberBox* lineBox_;
  QCheckBox* chkWait_;
};

}  // namespace kav
