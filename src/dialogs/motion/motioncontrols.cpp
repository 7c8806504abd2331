/*
 * Builds the controls shared by the motion windows, only the groups that MotionMembers asks for,
 * and hands them out as group-box frames for each dialog's layout. User actions reach the dialog
 * through the onDrive, onBar and onTextDone callbacks. These stay quiet while updating_ is raised
 * or while st_.SettingBars is set. ToControls writes a MotionFields record into the widgets and
 * FromControls rebuilds it; limits_ and distSteps_ carry the two values that have no widget.
 * FillLists must run before a record is shown, so the list indices can be selected.
 */
#include "dialogs/motion/motioncontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/common/axislist.h"
#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/panelvarchoice.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/textbox.h"

namespace kav::motion {

// Null boxes are skipped, so optional boxes can be passed, and a box already showing the text is
// left alone.
void SetBoxText(QLineEdit* box, const QString& text) {
  if (box && box->text() != text) box->setText(text);
}

void SetListIndex(QComboBox* list, int index) {
  if (!list) return;
  // Signals are blocked so setting the index does not reach onDrive. An index with no item falls
  // back to 0, e.g. 5 in a three-item list, or to -1 when the list is empty.
  const QSignalBlocker block(list);
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : (list->count() > 0 ? 0 : -1));
}

namespace {
// The motion windows' bars, boxes and unit labels.
MoveControls::Look MotionLook() {
  MoveControls::Look look;
  look.barMinWidth = 160;
  look.boxMinWidth = 80;
  look.boxMaxWidth = 110;
  look.unitMinWidth = 90;
  look.designUnitCaptions = true;
  return look;
}
}  // namespace

MotionControls::MotionControls(QWidget* dialog, AppState& st, const MotionMembers& m)
    : MoveControls(dialog, MotionLook()), dialog_(dialog), st_(st), members_(m) {
  Drive = new QComboBox(dialog);
  Drive->setObjectName(QStringLiteral("Drive"));
  connect(Drive, &QComboBox::currentIndexChanged, this, [this](int i) {
    // A negative index comes from clearing the list.
    if (!Updating() && i >= 0 && onDrive) onDrive(i);
  });
  MakeSpeed(dialog);
  MakeRates(dialog, m.decel, RateOrder::RowByRow);
  if (m.dist) MakeDistance(dialog);
  // The return controls exist only when the members ask for them; otherwise they stay null, and
  // later code tests these pointers.
  if (m.ret) {
    RetSpeedBar = MakeBar("RetSpeedBar", 2000, 40, dialog);
    retspeedtext = MakeBox("retspeedtext", dialog);
    RetUnit = MakeUnit(QStringLiteral("RetUnit"), QStringLiteral("Rev/sec"), dialog);
    retdelaybar = MakeBar("retdelaybar", 30000, 100, dialog);
    retdelay = MakeBox("retdelay", dialog);
  }
  // The user's slider moves and finished edits, in the order the controls were made.
  for (QScrollBar* bar : {SpeedBar, AccelBar, decelbar, RetSpeedBar, retdelaybar}) WatchBar(bar);
  for (QLineEdit* box : {SpeedText, AccelText, DecelText, disttext, retspeedtext, retdelay}) {
    if (box) WatchBox(box);
  }
  MakeDirection(dialog);
  // DistVarFrame and SpeedVarFrame use these widgets without checks, so they may only be asked for
  // when distVar or speedVar is set.
  if (m.distVar) {
    getmmidst = new QCheckBox(QStringLiteral("Get distance from MMI"), dialog);
    getmmidst->setObjectName(QStringLiteral("getmmidst"));
    dstname = new QComboBox(dialog);
    dstname->setObjectName(QStringLiteral("dstname"));
    MakeDistChoice();
  }
  if (m.speedVar) {
    GetMMISpd = new QCheckBox(QStringLiteral("Get speed from MMI"), dialog);
    GetMMISpd->setObjectName(QStringLiteral("GetMMISpd"));
    spdname = new QComboBox(dialog);
    spdname->setObjectName(QStringLiteral("spdname"));
    MakeSpeedChoice();
  }
  if (m.wait) {
    MakeWaitOptions(dialog);
  }
}

void MotionControls::WatchBar(QScrollBar* bar) {
  if (!bar) return;
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int v) {
    // SettingBars is set while ToControls moves the bars, so only the user's moves reach onBar.
    if (Updating() || IsSet(st_.SettingBars)) return;
    if (onBar) onBar(bar, v);
  });
}

void MotionControls::WatchBox(QLineEdit* box) {
  WatchTextBox(box, [this, box] {
    if (!Updating() && onTextDone) onTextDone(box);
  });
  // FlushFocusedBox flushes only the boxes recorded here.
  boxes_.push_back(box);
}

void MotionControls::FlushFocusedBox() {
  auto* box = qobject_cast<QLineEdit*>(dialog_->focusWidget());
  // A focused box that is not watched here is left to its own dialog.
  if (!box || std::find(boxes_.begin(), boxes_.end(), box) == boxes_.end()) return;
  RunCleanUp(box, [this, box] {
    if (onTextDone) onTextDone(box);
  });
}

namespace {
QGroupBox* Frame(QWidget* parent, const QString& caption) {
  auto* g = new QGroupBox(caption, parent);
  return g;
}
// The columns are label, bar, box and unit; a null label or unit leaves its cell empty.
void BarRow(QGridLayout* grid, int row, QWidget* label, QScrollBar* bar, QLineEdit* text, QWidget* unit) {
  if (label) grid->addWidget(label, row, 0);
  grid->addWidget(bar, row, 1);
  grid->addWidget(text, row, 2);
  if (unit) grid->addWidget(unit, row, 3);
}
}  // namespace

QGroupBox* MotionControls::DriveFrame(const QString& caption) {
  auto* g = Frame(dialog_, caption);
  auto* l = new QVBoxLayout(g);
  l->addWidget(Drive);
  return g;
}

QGroupBox* MotionControls::DistanceFrame(const QString& caption) {
  auto* g = Frame(dialog_, caption);
  auto* l = new QHBoxLayout(g);
  if (disttext) l->addWidget(disttext);
  if (distunit) l->addWidget(distunit);
  l->addStretch();
  return g;
}

QGroupBox* MotionControls::DistVarFrame() {
  auto* g = Frame(dialog_, {});
  auto* l = new QGridLayout(g);
  l->addWidget(getmmidst, 0, 0, 1, 2);
  l->addWidget(new QLabel(QStringLiteral("Name"), g), 1, 0);
  l->addWidget(dstname, 1, 1);
  return g;
}

QGroupBox* MotionControls::SpeedFrame(const QString& caption, const QString& label) {
  auto* g = Frame(dialog_, caption);
  auto* grid = new QGridLayout(g);
  // An empty label adds no label widget.
  BarRow(grid, 0, label.isEmpty() ? nullptr : new QLabel(label, g), SpeedBar, SpeedText, SpeedUnit);
  return g;
}

QGroupBox* MotionControls::SpeedVarFrame() {
  auto* g = Frame(dialog_, {});
  auto* l = new QGridLayout(g);
  l->addWidget(GetMMISpd, 0, 0, 1, 2);
  auto* name = new QLabel(QStringLiteral("Name"), g);
  name->setObjectName(QStringLiteral("lblName"));
  l->addWidget(name, 1, 0);
  l->addWidget(spdname, 1, 1);
  return g;
}

QGroupBox* MotionControls::AccelFrame(const QString& caption) {
  auto* g = Frame(dialog_, caption);
  auto* grid = new QGridLayout(g);
  BarRow(grid, 0, new QLabel(QStringLiteral("Accel"), g), AccelBar, AccelText, AccelUnit);
  if (decelbar) BarRow(grid, 1, new QLabel(QStringLiteral("Decel"), g), decelbar, DecelText, DecelUnit);
  return g;
}

QGroupBox* MotionControls::DirectionFrame(const QString& caption) {
  // Every call returns the same frame made by MakeDirection and only changes its title.
  dir_.frame->setTitle(caption);
  return dir_.frame;
}

QGroupBox* MotionControls::ReturnFrame(const QString& caption, const QString& speedLabel, const QString& delayLabel) {
  auto* g = Frame(dialog_, caption);
  auto* grid = new QGridLayout(g);
  BarRow(grid, 0, new QLabel(speedLabel, g), RetSpeedBar, retspeedtext, RetUnit);
  BarRow(grid, 1, new QLabel(delayLabel, g), retdelaybar, retdelay, new QLabel(QStringLiteral("Seconds"), g));
  return g;
}

QGroupBox* MotionControls::ExecutionFrame() { return wait_.frame; }

void MotionControls::FillLists(const AppState& st) {
  // Raising the counter keeps clear and addItems from calling onDrive.
  ++updating_;
  Drive->clear();
  Drive->addItems(AxisListNames(st));
  FillVarLists(PanelVarNames(st));
  --updating_;
}

void MotionControls::ToControls(const MotionFields& f) {
  ++updating_;
  // The previous flag is restored afterwards, so a caller that had already set it keeps it set.
  const Flag settingBefore = st_.SettingBars;
  st_.SettingBars = kTrue;
  SetListIndex(Drive, f.axis);
  // The new axis's limits before the values computed for it.
  limits_ = f.limits;
  distSteps_ = f.dist;
  ApplyBarLimits(f.limits, SpeedBar, AccelBar, decelbar, RetSpeedBar);
  SpeedBar->setValue(f.speedBar);
  AccelBar->setValue(f.accelBar);
  if (decelbar) decelbar->setValue(f.decelBar);
  if (RetSpeedBar) RetSpeedBar->setValue(f.retSpeedBar);
  if (retdelaybar) retdelaybar->setValue(f.retDelayBar);
  st_.SettingBars = settingBefore;

  // The boxes are written after the bars, and still under updating_, so their changes do not call
  // onTextDone.
  SetBoxText(SpeedText, f.speedText);
  SetBoxText(AccelText, f.accelText);
  SetBoxText(DecelText, f.decelText);
  SetBoxText(retspeedtext, f.retSpeedText);
  SetBoxText(retdelay, f.retDelayText);
  SetBoxText(disttext, f.distText);
  if (distunit) distunit->setText(f.distUnit);
  SpeedUnit->setText(f.speedUnit);
  AccelUnit->setText(f.accelUnit);
  if (DecelUnit) DecelUnit->setText(f.decelUnit);
  if (RetUnit) RetUnit->setText(f.retUnit);
  dir_.Set(static_cast<int16_t>(f.direction));
  // The wait options exist only when OptProceed was made.
  if (OptProceed) wait_.Set(f.wait);
  if (distChoice_) distChoice_->Load(f.distFromMMI, f.distVar);
  if (speedChoice_) speedChoice_->Load(f.speedFromMMI, f.speedVar);
  --updating_;
}

MotionFields MotionControls::FromControls() const {
  MotionFields f;
  // An empty list reads as axis 0.
  f.axis = std::max(0, Drive->currentIndex());
  // The limits and the distance in steps come back as the last ToControls left them, not from any
  // widget.
  f.limits = limits_;
  f.dist = distSteps_;
  f.distUnit = distunit ? distunit->text() : QString();
  f.speedUnit = SpeedUnit->text();
  f.accelUnit = AccelUnit->text();
  f.decelUnit = DecelUnit ? DecelUnit->text() : QString();
  f.retUnit = RetUnit ? RetUnit->text() : QString();
  if (disttext) f.distText = disttext->text();
  f.speedText = SpeedText->text();
  f.speedBar = SpeedBar->value();
  f.accelText = AccelText->text();
  f.accelBar = AccelBar->value();
  // Optional groups are read only when their widgets exist; otherwise the fields keep the
  // MotionFields defaults.
  if (decelbar) {
    f.decelText = DecelText->text();
    f.decelBar = decelbar->value();
  }
  if (RetSpeedBar) {
    f.retSpeedText = retspeedtext->text();
    f.retSpeedBar = RetSpeedBar->value();
    f.retDelayText = retdelay->text();
    f.retDelayBar = retdelaybar->value();
  }
  f.direction = dir_.Get();
  if (OptProceed) f.wait = wait_.Get();
  // The panel-variable choice is read only when its control was made for the distance or the
  // speed.
  if (distChoice_) {
    f.distFromMMI = distChoice_->FromPanel();
    f.distVar = distChoice_->Index();
  }
  if (speedChoice_) {
    f.speedFromMMI = speedChoice_->FromPanel();
    f.speedVar = speedChoice_->Index();
  }
  return f;
}

}  // namespace kav::motion
