/*
 * Builds the controls both move-window families share. MakeBar, MakeBox and MakeUnit give each new
 * widget its object name and the family's Look, and the section builders store the results in the
 * public members in the order they are called, which is also the tab order. The direction and wait
 * builders copy the buttons out of their frame structs into the public members. The panel-variable
 * choices take the check box, list and entry pointers as they are when made, so those members must
 * exist first; until then the blank/unblank calls and FillVarLists do nothing.
 */
#include "dialogs/common/movecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "dialogs/common/panelvarchoice.h"
#include "model/units.h"

namespace kav {

// With no distance choice made, blank and unblank do nothing; otherwise they force the enabled
// states whatever the tick shows.
void MoveControls::blankmmidst() {
  if (distChoice_) distChoice_->Set(false);
}
void MoveControls::unblankmmidst() {
  if (distChoice_) distChoice_->Set(true);
}
void MoveControls::blankmmispd() {
  if (speedChoice_) speedChoice_->Set(false);
}
void MoveControls::unblankmmispd() {
  if (speedChoice_) speedChoice_->Set(true);
}

namespace {
constexpr int kSpeedBarMax = 2000;  // 50 rev/s in 1/40 rev/s
// Page steps of the bars: 40 speed steps is 1 rev/s (40 × 1/40 rev/s).
constexpr int kSpeedLargeChange = 40;
constexpr int kRateLargeChange = 25;
}  // namespace

QScrollBar* MoveControls::MakeBar(const char* name, int max, int largeChange, QWidget* parent) const {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  // The range starts at 1, so a bar never reads 0; it shows 1 until a load sets it.
  bar->setRange(1, max);
  bar->setSingleStep(1);
  bar->setPageStep(largeChange);
  bar->setValue(1);
  bar->setMinimumWidth(look_.barMinWidth);
  return bar;
}

QLineEdit* MoveControls::MakeBox(const char* name, QWidget* parent) const {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  // Equal minimum and maximum widths give a fixed-width box; otherwise the box may stretch between
  // them, 80 to 110 with the default Look.
  if (look_.boxMaxWidth == look_.boxMinWidth) {
    box->setFixedWidth(look_.boxMinWidth);
  } else {
    box->setMinimumWidth(look_.boxMinWidth);
    box->setMaximumWidth(look_.boxMaxWidth);
  }
  return box;
}

QLabel* MoveControls::MakeUnit(const QString& name, const QString& designCaption, QWidget* parent) const {
  // With designUnitCaptions off the label starts empty until the axis's captions are set.
  auto* label = new QLabel(look_.designUnitCaptions ? designCaption : QString(), parent);
  label->setObjectName(name);
  // A unit minimum width of 0 leaves the label sized to its caption.
  if (look_.unitMinWidth > 0) label->setMinimumWidth(look_.unitMinWidth);
  return label;
}

void MoveControls::MakeDistance(QWidget* parent) {
  disttext = MakeBox("disttext", parent);
  distunit = MakeUnit(QStringLiteral("distunit"), QStringLiteral("steps"), parent);
}

void MoveControls::MakeSpeed(QWidget* parent) {
  SpeedBar = MakeBar("SpeedBar", kSpeedBarMax, kSpeedLargeChange, parent);
  SpeedText = MakeBox("SpeedText", parent);
  SpeedUnit = MakeUnit(QStringLiteral("SpeedUnit"), QStringLiteral("Rev/sec"), parent);
}

void MoveControls::MakeRates(QWidget* parent, bool withDecel, RateOrder order) {
  const QString rateCaption = QStringLiteral("Rev/sec/sec");
  // RowByRow makes each row's bar, box and label together; the other order makes both bars, then
  // both boxes, then both labels. Without withDecel the decel members stay null.
  if (order == RateOrder::RowByRow) {
    AccelBar = MakeBar("AccelBar", kMaxAccel, kRateLargeChange, parent);
    AccelText = MakeBox("AccelText", parent);
    AccelUnit = MakeUnit(QStringLiteral("AccelUnit"), rateCaption, parent);
    if (!withDecel) return;
    decelbar = MakeBar("decelbar", kMaxAccel, kRateLargeChange, parent);
    DecelText = MakeBox("DecelText", parent);
    DecelUnit = MakeUnit(QStringLiteral("DecelUnit"), rateCaption, parent);
    return;
  }
  AccelBar = MakeBar("AccelBar", kMaxAccel, kRateLargeChange, parent);
  if (withDecel) decelbar = MakeBar("decelbar", kMaxAccel, kRateLargeChange, parent);
  AccelText = MakeBox("AccelText", parent);
  if (withDecel) DecelText = MakeBox("DecelText", parent);
  AccelUnit = MakeUnit(QStringLiteral("AccelUnit"), rateCaption, parent);
  if (withDecel) DecelUnit = MakeUnit(QStringLiteral("DecelUnit"), rateCaption, parent);
}

void MoveControls::MakeDirection(QWidget* dialog) {
  dir_ = DirectionButtons::Make(dialog);
  cw = dir_.cw;
  ccw = dir_.ccw;
}

void MoveControls::MakeWaitOptions(QWidget* dialog) {
  wait_ = WaitOptionButtons::Make(dialog);
  OptProceed = wait_.proceed;
  OptWait = wait_.wait;
  OptWaitAll = wait_.waitAll;
}

// The choice is parented to getmmidst through its constructor, so getmmidst and dstname must
// already be set.
void MoveControls::MakeDistChoice() { distChoice_ = new PanelVarChoice(getmmidst, dstname, {disttext}); }

// Both SpeedText and SpeedBar are switched off when the speed comes from a panel variable.
void MoveControls::MakeSpeedChoice() { speedChoice_ = new PanelVarChoice(GetMMISpd, spdname, {SpeedText, SpeedBar}); }

// Each list is refilled only when its entry count differs from names.
void MoveControls::FillVarLists(const QStringList& names) {
  if (distChoice_) distChoice_->Fill(names);
  if (speedChoice_) speedChoice_->Fill(names);
}

}  // namespace kav
