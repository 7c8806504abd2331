/*
 * Declares the Change Current window, a RulesDialog over ChangeCurrentRules that keeps one pointer
 * per control.
 */
#pragma once
// The Change Current window.
#include <array>

#include "dialogs/common/instdialog.h"
#include "dialogs/motion/changecurrentrules.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kav::motion {

class ChangeCurrentDialog : public RulesDialog<ChangeCurrentRules> {
 public:
  explicit ChangeCurrentDialog(AppState& st, QWidget* parent = nullptr);

 protected:
  void Activate(ProgLine& line) override;
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;

 private:
  void EnableCurrent(bool on);
  QComboBox* Drive;
  QRadioButton* OptNew;
  QRadioButton* OptResume;
  QRadioButton* OptDisable;
  QGroupBox* FrameCurr;
  QGroupBox* FrameIdle;
  QLineEdit* Curr;
  QLabel* Label2;
  QButtonGroup* actions_;
  QButtonGroup* OptIdleCurrent;
  // Indexed by idle code 0..3.
  std::array<QRadioButton*, 4> idle_{};
  // Non-zero while the dialog writes its own controls.
  int updating_ = 0;
};

}  // namespace kav::motion
