#pragma once
// The move controls of the motion windows, made once for the five windows
// that have them: the shared ones (MoveControls) and the return speed and
// delay, with the object names the windows' rules speak of. The window
// places the frames; this class copies MotionFields in and out and turns the
// user's slider moves and finished edits into calls the window routes to
// its rules.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "dialogs/common/movecontrols.h"
#include "dialogs/motion/moverules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace kav::motion {

class MotionControls : public MoveControls {
 public:
  MotionControls(QWidget* dialog, AppState& st, const MotionMembers& members);

  // The family's own controls (null when the window lacks the member).
  QScrollBar* RetSpeedBar = nullptr;
  QLineEdit* retspeedtext = nullptr;
  QLabel* RetUnit = nullptr;
  QScrollBar* retdelaybar = nullptr;
  QLineEdit* retdelay = nullptr;

  // Ready-made frames with the family's captions.
  QGroupBox* DriveFrame(const QString& caption = QStringLiteral("Drive"));
  QGroupBox* DistanceFrame(const QString& caption = QStringLiteral("Distance"));
  QGroupBox* DistVarFrame();
  QGroupBox* SpeedFrame(const QString& caption = QStringLiteral("Speed"), const QString& label = {});
  QGroupBox* SpeedVarFrame();
  QGroupBox* AccelFrame(const QString& caption = {});
  QGroupBox* DirectionFrame(const QString& caption = QStringLiteral("Direction"));
  QGroupBox* ReturnFrame(const QString& caption = {}, const QString& speedLabel = QStringLiteral("Return Speed"),
                         const QString& delayLabel = QStringLiteral("Return Delay"));
  QGroupBox* ExecutionFrame();

  // Fills the axis list and the variable lists (the lists once).
  void FillLists(const AppState& st);
  // The fields into the controls: slider limits before their values, bars
  // written with SettingBars set, no handler runs.
  void ToControls(const MotionFields& f);
  MotionFields FromControls() const;
  bool Updating() const { return updating_ > 0; }

  // What the user's actions do; the window sets these.
  std::function<void(int)> onDrive;                   // Drive click (new axis)
  std::function<void(QScrollBar*, int)> onBar;        // a slider moved by the user
  std::function<void(QLineEdit*)> onTextDone;         // a text box lost the focus

  // A box of the window's own that selects its text on focus and reports
  // its loss of focus through onTextDone like the family's boxes.
  void WatchBox(QLineEdit* box);
  // The focused box runs its lost-focus handling now (before OK), when the
  // user changed it.
  void FlushFocusedBox();

 private:
  // The user's moves of a bar reach onBar.
  void WatchBar(QScrollBar* bar);

  QWidget* dialog_;
  AppState& st_;
  MotionMembers members_;
  int updating_ = 0;
  BarLimits limits_;
  int32_t distSteps_ = 1;  // the window variable DistSteps
  std::vector<QLineEdit*> boxes_;
};

// Sets a box's text only when it differs (keeps the cursor and the
// modified flag of an unchanged box).
void SetBoxText(QLineEdit* box, const QString& text);
// Selects an entry of a list without running its handler.
void SetListIndex(QComboBox* list, int index);

}  // namespace kav::motion
