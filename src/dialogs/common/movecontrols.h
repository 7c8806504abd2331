#pragma once
// The controls both move-control families share (the feed windows'
// FeedControls and the motion windows' MotionControls), with the object
// names the windows' rules speak of: axis list, distance, speed and rate
// bars with their boxes and unit labels, direction, wait options and the
// panel-variable choices of the distance and the speed, with their
// enable switching. Each family builds them in its own order and frames
// and adds its own controls.
#include <QObject>
#include <QStringList>

#include "dialogs/common/optionbuttons.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace kav {

class PanelVarChoice;

class MoveControls : public QObject {
 public:
  explicit MoveControls(QObject* parent) : QObject(parent) {}

  // Controls (null when the window lacks the member).
  QComboBox* Drive = nullptr;
  QLineEdit* disttext = nullptr;
  QLabel* distunit = nullptr;
  QScrollBar* SpeedBar = nullptr;
  QLineEdit* SpeedText = nullptr;
  QLabel* SpeedUnit = nullptr;
  QScrollBar* AccelBar = nullptr;
  QLineEdit* AccelText = nullptr;
  QLabel* AccelUnit = nullptr;
  QScrollBar* decelbar = nullptr;
  QLineEdit* DecelText = nullptr;
  QLabel* DecelUnit = nullptr;
  QRadioButton* cw = nullptr;
  QRadioButton* ccw = nullptr;
  QCheckBox* getmmidst = nullptr;
  QComboBox* dstname = nullptr;
  QCheckBox* GetMMISpd = nullptr;
  QComboBox* spdname = nullptr;
  QRadioButton* OptProceed = nullptr;
  QRadioButton* OptWait = nullptr;
  QRadioButton* OptWaitAll = nullptr;

  // blankmmidst / unblankmmidst and blankmmispd / unblankmmispd: the
  // variable list against the entries its variable replaces.
  void blankmmidst();
  void unblankmmidst();
  void blankmmispd();
  void unblankmmispd();

 protected:
  // The direction and wait option buttons, made by the family that has them.
  void MakeDirection(QWidget* dialog);
  void MakeWaitOptions(QWidget* dialog);
  // The choices over getmmidst / dstname (entry disttext) and GetMMISpd /
  // spdname (entries SpeedText and SpeedBar), once those exist.
  void MakeDistChoice();
  void MakeSpeedChoice();
  // The 50 panel-variable names into the lists the window has.
  void FillVarLists(const QStringList& names);

  DirectionButtons dir_;
  WaitOptionButtons wait_;
  PanelVarChoice* distChoice_ = nullptr;
  PanelVarChoice* speedChoice_ = nullptr;
};

}  // namespace kav
