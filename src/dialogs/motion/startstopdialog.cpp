/*
 * Builds the Start/Stop Motion window from one MotionControls set and a row of four mode radio
 * buttons, and keeps each control group enabled or disabled to suit the chosen mode. Every control
 * callback goes through Apply. Apply reads the controls into a Fields value, lets the rules change
 * it, and writes it back; the write-back re-runs ShowHideOptions. Activate fills the control lists
 * from the state before the base class activates the line. CleanUpValues first commits the box
 * that has the focus, then runs the base clean-up.
 */
#include "dialogs/motion/startstopdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/motion/motioncontrols.h"

namespace kav::motion {

StartStopDialog::StartStopDialog(AppState& st, QWidget* parent)
    : RulesDialog<StartStopRules>(st, QStringLiteral("StartStop"), parent),
      mc_(new MotionControls(this, st, rules_.Family().Members())) {
  auto* top = new QVBoxLayout(this);
  auto* modeRow = new QHBoxLayout;
  modes_ = new QButtonGroup(this);
  // Indexed by mode value (kStopAll = 0 .. kStartAxis = 3), so names[mode] gives the object name
  // for that mode whatever order the loop takes.
  const char* names[4] = {"optStopAll", "optChangeSpeed", "optStopAxis", "optStartAxis"};
  // The row runs Start, Stop, Change Speed, Stop all from left to right. Each button's group id is
  // its mode value, so checkedId() returns a mode, not a position.
  for (int mode : {kStartAxis, kStopAxis, kChangeSpeed, kStopAll}) {
    auto* b = new QRadioButton(StartStopCaption(mode), this);
    b->setObjectName(QString::fromLatin1(names[mode]));
    modes_->addButton(b, mode);
    modeButtons_[mode] = b;
    modeRow->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { ShowHideOptions(); });
  }
  // Start an axis is checked at first, the same default as StartStopFields::mode.
  modeButtons_[kStartAxis]->setChecked(true);
  top->addLayout(modeRow);

  auto* grid = new QGridLayout;
  FrameDrive = mc_->DriveFrame();
  FrameDrive->setObjectName(QStringLiteral("FrameDrive"));
  FrameDir = mc_->DirectionFrame();
  FrameDir->setObjectName(QStringLiteral("FrameDir"));
  FrameSpeed = mc_->SpeedFrame();
  FrameSpeed->setObjectName(QStringLiteral("FrameSpeed"));
  FrameMMI = mc_->SpeedVarFrame();
  FrameMMI->setObjectName(QStringLiteral("FrameMMI"));
  // findChild returns nullptr when FrameMMI has no child of that name; the Dim/Show loops test
  // each pointer before using it for that reason.
  lblName = FrameMMI->findChild<QLabel*>(QStringLiteral("lblName"));
  FrameAccel = mc_->AccelFrame(QStringLiteral("Accel/decel"));
  FrameAccel->setObjectName(QStringLiteral("FrameAccel"));
  grid->addWidget(FrameDrive, 0, 0);
  grid->addWidget(FrameDir, 0, 1);
  grid->addWidget(FrameSpeed, 1, 0);
  grid->addWidget(FrameMMI, 1, 1);
  grid->addWidget(FrameAccel, 2, 0, 1, 2);
  top->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);  // OK is the default button
  top->addLayout(buttons);

  const StartStopRules& r = rules_;
  // A new axis from the drive list goes through the rules' OnDrive, which sets the axis and then
  // the slider limits and units for it.
  mc_->onDrive = [this, &r](int axis) { Apply([&](Fields& f) { r.OnDrive(f, State().Axes, axis); }); };
  // Only the speed and acceleration bars change the fields. Any other bar leaves them as read, but
  // Apply still writes them back to the controls.
  mc_->onBar = [this, &r](QScrollBar* bar, int v) {
    const AxisConfig& cfg = State().Axes;
    Apply([&](Fields& f) {
      if (bar == mc_->SpeedBar) r.Family().OnSpeedBar(f.move, cfg, v);
      else if (bar == mc_->AccelBar) r.Family().OnAccelBar(f.move, cfg, v);
    });
  };
  // When the focus leaves the speed box it goes through the family's FixSpeed; the acceleration
  // box goes through the rules' OnAccelText. Other boxes pass through unchanged.
  mc_->onTextDone = [this, &r](QLineEdit* box) {
    const AxisConfig& cfg = State().Axes;
    Apply([&](Fields& f) {
      if (box == mc_->SpeedText) r.Family().FixSpeed(f.move, cfg);
      else if (box == mc_->AccelText) r.OnAccelText(f, cfg);
    });
  };
}

// Each Dim/Show pair sets the group box and each control inside it one by one, rather than relying
// on the frame alone.
void StartStopDialog::DimAccel() {
  for (QWidget* w : {static_cast<QWidget*>(FrameAccel), static_cast<QWidget*>(mc_->AccelBar),
                     static_cast<QWidget*>(mc_->AccelText), static_cast<QWidget*>(mc_->AccelUnit)})
    w->setEnabled(false);
}
void StartStopDialog::ShowAccel() {
  for (QWidget* w : {static_cast<QWidget*>(FrameAccel), static_cast<QWidget*>(mc_->AccelBar),
                     static_cast<QWidget*>(mc_->AccelText), static_cast<QWidget*>(mc_->AccelUnit)})
    w->setEnabled(true);
}
void StartStopDialog::DimDir() {
  FrameDir->setEnabled(false);
  mc_->cw->setEnabled(false);
  mc_->ccw->setEnabled(false);
}
void StartStopDialog::ShowDir() {
  FrameDir->setEnabled(true);
  mc_->cw->setEnabled(true);
  mc_->ccw->setEnabled(true);
}
void StartStopDialog::DimDrive() {
  FrameDrive->setEnabled(false);
  mc_->Drive->setEnabled(false);
}
void StartStopDialog::ShowDrive() {
  FrameDrive->setEnabled(true);
  mc_->Drive->setEnabled(true);
}
void StartStopDialog::DimSpeedMMI() {
  // Unlike ShowSpeedMMI, this list also covers spdname, SpeedBar and SpeedText, so all speed
  // controls end up disabled.
  for (QWidget* w : {static_cast<QWidget*>(FrameSpeed), static_cast<QWidget*>(FrameMMI),
                     static_cast<QWidget*>(mc_->spdname), static_cast<QWidget*>(mc_->SpeedBar),
                     static_cast<QWidget*>(mc_->SpeedText), static_cast<QWidget*>(mc_->SpeedUnit),
                     static_cast<QWidget*>(lblName), static_cast<QWidget*>(mc_->GetMMISpd)})
    if (w) w->setEnabled(false);
}
void StartStopDialog::ShowSpeedMMI() {
  for (QWidget* w : {static_cast<QWidget*>(FrameSpeed), static_cast<QWidget*>(FrameMMI),
                     static_cast<QWidget*>(mc_->GetMMISpd), static_cast<QWidget*>(mc_->SpeedUnit),
                     static_cast<QWidget*>(lblName)})
    if (w) w->setEnabled(true);
  // SpeedBar, SpeedText and spdname are not in the list above. The GetMMISpd check state then
  // picks unblankmmispd or blankmmispd.
  mc_->GetMMISpd->isChecked() ? mc_->unblankmmispd() : mc_->blankmmispd();
}

void StartStopDialog::ShowHideOptions() {
  // checkedId() is -1 when no button is checked. It is clamped to 0 (Stop all motion), which dims
  // every group.
  const StartStopGroups g = motion::ShowHideOptions(std::max(0, modes_->checkedId()));
  g.speedMMI ? ShowSpeedMMI() : DimSpeedMMI();
  g.dir ? ShowDir() : DimDir();
  g.accel ? ShowAccel() : DimAccel();
  g.drive ? ShowDrive() : DimDrive();
}

// A read-change-write cycle: the change sees the controls' present values, and the controls show
// its result straight away.
void StartStopDialog::Apply(const std::function<void(Fields&)>& change) {
  Fields f = FromControls();
  change(f);
  ToControls(f);
}

void StartStopDialog::Activate(ProgLine& line) {
  // The lists are filled from the current state first, and only then does the base class activate
  // the line.
  mc_->FillLists(State());
  RulesDialog::Activate(line);
}

void StartStopDialog::CleanUpValues() {
  // Commits a value typed into the focused box that the controls have not taken in yet, so the
  // clean-up works on what the user sees.
  mc_->FlushFocusedBox();
  RulesDialog::CleanUpValues();
}

void StartStopDialog::ToControls(const Fields& f) {
  mc_->ToControls(f.move);
  // The mode goes through StartStopModeOf before it indexes the four-entry button array.
  modeButtons_[StartStopModeOf(f.mode)]->setChecked(true);
  // setChecked does not emit clicked, so the groups are updated here explicitly.
  ShowHideOptions();
}

StartStopDialog::Fields StartStopDialog::FromControls() const {
  Fields f;
  f.move = mc_->FromControls();
  // As in ShowHideOptions, "no button checked" (-1) is stored as mode 0.
  f.mode = std::max(0, modes_->checkedId());
  return f;
}

}  // namespace kav::motion
