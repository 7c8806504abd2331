#pragma once
// The controls both move-control families share (the feed windows'
// FeedControls and the motion windows' MotionControls), with the object
// names the windows' rules speak of: axis list, distance, speed and rate
// bars with their boxes and unit labels, direction, wait options and the
// panel-variable choices of the distance and the speed, with their
// enable switching. The bars, boxes and unit labels are made here, in the
// family's look; each family calls the builders in its own order (the order
// the controls are made in is their tab order), in its own frames, and adds
// its own controls.
#include <QObject>
#include <QStringList>

#include "dialogs/common/optionbuttons.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace kav {

class PanelVarChoice;

class MoveControls : public QObject {
 public:
  // How a family's bars, boxes and unit labels look.
  struct Look {
    int barMinWidth = 160;
    int boxMinWidth = 80;
    int boxMaxWidth = 110;  // equal to boxMinWidth: the boxes have that fixed width
    int unitMinWidth = 0;   // 0: a unit label is as wide as its caption
    // The unit labels start with "steps", "Rev/sec" and "Rev/sec/sec" until
    // the axis's captions replace them; else they start empty.
    bool designUnitCaptions = true;
  };
  // The order the rate controls are made in (their tab order).
  enum class RateOrder {
    RowByRow,       // AccelBar, AccelText, AccelUnit, then the decel row
    BarsThenBoxes,  // AccelBar, decelbar, AccelText, DecelText, AccelUnit, DecelUnit
  };

  MoveControls(QObject* parent, const Look& look) : QObject(parent), look_(look) {}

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
  // The shared entries, made in the given parent: disttext and distunit;
  // SpeedBar, SpeedText and SpeedUnit; the acceleration row and, with
  // withDecel, the deceleration row.
  void MakeDistance(QWidget* parent);
  void MakeSpeed(QWidget* parent);
  void MakeRates(QWidget* parent, bool withDecel, RateOrder order);
  // One bar (range 1..max, value 1), box or unit label in the family's look.
  QScrollBar* MakeBar(const char* name, int max, int largeChange, QWidget* parent) const;
  QLineEdit* MakeBox(const char* name, QWidget* parent) const;
  QLabel* MakeUnit(const QString& name, const QString& designCaption, QWidget* parent) const;

  // The direction and wait option buttons, made by the family that has them.
  void MakeDirection(QWidget* dialog);
  void MakeWaitOptions(QWidget* dialog);
  // The choices over getmmidst / dstname (entry disttext) and GetMMISpd /
  // spdname (entries SpeedText and SpeedBar), once those exist.
  void MakeDistChoice();
  void MakeSpeedChoice();
  // The 50 panel-variable names into the lists the window has.
  void FillVarLists(const QStringList& names);

  Look look_;
  DirectionButtons dir_;
  WaitOptionButtons wait_;
  PanelVarChoice* distChoice_ = nullptr;
  PanelVarChoice* speedChoice_ = nullptr;
};

}  // namespace kav
