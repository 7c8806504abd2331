#pragma once
#include "dialogs/common/moveoptions.h"

class QGroupBox;
class QRadioButton;
class QWidget;

namespace kav {

// The frame "Execution" with OptProceed, OptWait and OptWaitAll.
struct WaitOptionButtons {
  QGroupBox* frame = nullptr;
  QRadioButton* proceed = nullptr;
  QRadioButton* wait = nullptr;
  QRadioButton* waitAll = nullptr;

  static WaitOptionButtons Make(QWidget* parent);
  void Set(WaitOption option);
  WaitOption Get() const;  // WaitAll when none is selected
};

// The frame "Direction" with the options cw "CW" and ccw "CCW".
struct DirectionButtons {
  QGroupBox* frame = nullptr;
  QRadioButton* cw = nullptr;
  QRadioButton* ccw = nullptr;

  static DirectionButtons Make(QWidget* parent);
  void Set(int16_t direction);
  int16_t Get() const;  // 0 CW, 1 CCW
};

}  // namespace kav
