#include "dialogs/common/movecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "dialogs/common/panelvarchoice.h"

namespace kav {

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

void MoveControls::MakeDistChoice() { distChoice_ = new PanelVarChoice(getmmidst, dstname, {disttext}); }

void MoveControls::MakeSpeedChoice() { speedChoice_ = new PanelVarChoice(GetMMISpd, spdname, {SpeedText, SpeedBar}); }

void MoveControls::FillVarLists(const QStringList& names) {
  if (distChoice_) distChoice_->Fill(names);
  if (speedChoice_) speedChoice_->Fill(names);
}

}  // namespace kav
