/*
 * Declares the Start/Stop Motion window: a RulesDialog over StartStopRules. It holds the mode
 * radio buttons and the group boxes it takes from its MotionControls, and it has paired Dim/Show
 * methods that ShowHideOptions calls according to the checked mode.
 */
#pragma once
// The Start/Stop Motion window.
#include <array>

#include "dialogs/common/instdialog.h"
#include "dialogs/motion/startstoprules.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace kav::motion {

class MotionControls;

class StartStopDialog : public RulesDialog<StartStopRules> {
 public:
  explicit StartStopDialog(AppState& st, QWidget* parent = nullptr);
  MotionControls& Controls() { return *mc_; }

  // The groups of controls, enabled or disabled.
  void DimAccel();
  void ShowAccel();
  void DimDir();
  void ShowDir();
  void DimDrive();
  void ShowDrive();
  void DimSpeedMMI();
  void ShowSpeedMMI();
  void ShowHideOptions();

 protected:
  void Activate(ProgLine& line) override;
  void CleanUpValues() override;
  void ToControls(const Fields& f) override;
  Fields FromControls() const override;

 private:
  void Apply(const std::function<void(Fields&)>& change);
  MotionControls* mc_;
  QGroupBox* FrameDir;
  QGroupBox* FrameDrive;
  QGroupBox* FrameAccel;
  QGroupBox* FrameMMI;
  QGroupBox* FrameSpeed;
  // Stays nullptr when FrameMMI has no child named lblName.
  QLabel* lblName = nullptr;
  QButtonGroup* modes_;
  // Indexed by StartStopMode value, not by a button's position in the row.
  std::array<QRadioButton*, 4> modeButtons_{};
};

}  // namespace kav::motion
