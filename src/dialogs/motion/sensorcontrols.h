#pragma once
// The sensor input and condition choice of the Feed to Sensor, Feed to
// Sensor & Return and Seek Home windows: the option arrays `OptIn` (elements
// 0..7 or 0..5, and 128..135) and `OptState` (0..3), each element an option
// button named after its array with its index in the property "index".
#include <QObject>
#include <array>

#include "dialogs/motion/sensorinputs.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace kav::motion {

class SensorControls : public QObject {
 public:
  // numbered: how many numbered inputs the window has (8, or 6 in Seek Home).
  SensorControls(QWidget* dialog, int numbered, std::array<QString, 4> conditionCaptions, bool servoOnlyLabel);

  QGroupBox* FrameSensor = nullptr;  // "Sensor Input"
  QGroupBox* FrameCondition = nullptr;  // "Condition"
  QLabel* ServoOnly = nullptr;
  QButtonGroup* OptIn = nullptr;
  QButtonGroup* OptState = nullptr;

  QRadioButton* Input(int element) const;
  QRadioButton* Condition(int index) const;

  // Captions, shown and enabled elements, the selections.
  void ToControls(const InputProfile& p, int input, int cond);
  // The selected input, or `keep` when none is selected.
  int SelectedInput(int keep) const;
  int SelectedCondition(int keep) const;

 private:
  std::array<QRadioButton*, kInputSlots> inputs_{};
  std::array<QRadioButton*, 4> conds_{};
};

}  // namespace kav::motion
