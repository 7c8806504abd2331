#pragma once
// The move controls of the three feed dialogs: the shared ones
// (MoveControls) in the feed windows' frames, and the second distance with
// its panel-variable choice, with their handlers. The dialog lays the frames out and says in which order its
// activation writes them.
#include <QObject>
#include <QString>
#include <functional>

#include "dialogs/common/axislistbox.h"
#include "dialogs/common/movecontrols.h"
#include "dialogs/common/panelvarchoice.h"
#include "dialogs/common/slidertextpair.h"
#include "dialogs/motion-profile/moverules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace kav {

class FeedControls : public MoveControls {
 public:
  struct Options {
    QString formName;                          // FeedLength, FeedPosn, FeedSetOut
    bool position = false;                     // a signed target position; no direction, no second distance
    QString dist2CheckName, dist2CheckText;    // getmmidst2 / GetMMIdist2
    QString dist2UnitName;                     // Dist2Unit / SOdistunit
    QString rateUnitSuffix = "/sec/sec";       // FeedPosn: "/s/s"
  };
  FeedControls(AppState& st, QWidget* dialog, Options options);

  // --- the family's own controls (object names as their member names) ----
  QLineEdit* Dist2Text = nullptr;  // not in FeedPosn
  QLabel* dist2unit = nullptr;
  QCheckBox* mmidst2 = nullptr;  // getmmidst2 / GetMMIdist2
  QComboBox* dst2name = nullptr;

  // Frames for the dialog's layout.
  QGroupBox* FrameSpeed = nullptr;
  QGroupBox* FrameAccel = nullptr;
  QGroupBox* FrameDistance = nullptr;
  QGroupBox* FrameDrive = nullptr;
  QGroupBox* FrameExecution = nullptr;
  QGroupBox* FrameDirection = nullptr;  // not in FeedPosn

  // --- form variables -----------------------------------------------------
  int32_t Dist = 0;   // the distance as last cleaned up
  int32_t Dist2 = 0;  // the second distance as last cleaned up

  // --- procedures -----------------------------------------------------------
  double Speed() const;  // rev/s, the speed bar / 40
  int Axis() const;      // the Drive index
  void CleanUpDist();
  void CleanUpDist2();
  void FixSpeed();       // the speed box: limits, quantisation, bar
  void FixAccelDecel();  // the rate boxes and bars
  void SetUnitLabels(int axis);
  void SetBarLimits();
  void blankMMIdst2();
  void unblankMMIdst2();
  // Enter: the speed and the distance cleaned up, the distance selected.
  void EnterPressed();

  // --- loading a line, piece by piece in the dialog's order ---------------
  // The axis list emptied, refilled and set, without the axis change.
  void FillAxes(int axis);
  // The panel-variable lists, once.
  void FillVarLists();
  void SetExec(WaitOption opt);
  WaitOption Exec() const;
  void SetDistances(const FeedMoveFields& f);
  // The rate and speed bars; a bar whose value changes rewrites its box.
  void SetBars(const MoveFields& b);
  void SetBoxes(const MoveFields& b);
  void SetDirection(int direction);
  // The distance and speed boxes ticked, with their enabled states, and the
  // three lists set.
  void SetPanelChoices(const FeedMoveFields& f);
  // The second distance's box ticked, with its enabled states.
  void SetDist2Choice(bool fromMMI);
  void SelectDistText();

  // The controls' values, with Dist and Dist2.
  FeedMoveFields Read() const;


  // The dialog's axis change: its SetUnits (labels and clean-ups in its order).
  std::function<void(int axis)> setUnits;
  // Runs after an axis change (bar limits applied), e.g. the output buttons.
  std::function<void()> afterAxisChange;
  // Runs when the unit captions change (the analysis units).
  std::function<void(const QString& unit)> unitsChanged;

 private:
  void AxisChanged(int index);

  AppState& st_;
  Options opt_;
  AxisListBox* axisList_ = nullptr;
  PanelVarChoice* dist2Choice_ = nullptr;
  SliderTextPair* speedPair_ = nullptr;
  SliderTextPair* accelPair_ = nullptr;
  SliderTextPair* decelPair_ = nullptr;
};

}  // namespace kav
