/*
 * Builds the Repeat window. Fields move between RepeatRules and the widgets through ToControls and
 * FromControls. The getmmi tick decides whether the count box or the variable list is enabled, and
 * the DispCount tick enables the count-direction options.
 */
#include "dialogs/flow/repeatdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/panelvars.h"
#include "dialogs/common/textbox.h"
#include "dialogs/flow/flowwidgets.h"

namespace kav {

RepeatDialog::RepeatDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("Repeat"), parent) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(MakeHeading(this, QStringLiteral("Repeat a Fixed Number of Times"), kRepeat));
  chkWait_ = new QCheckBox(QStringLiteral("Wait for all moves to finish"), this);
  chkWait_->setObjectName(QStringLiteral("ChkWait"));
  outer->addWidget(chkWait_);

  auto* frameN = MakeFrame(this, QStringLiteral("FrameNloops"), QString());
  auto* rowN = new QHBoxLayout(frameN);
  nloopsbox_ = new QLineEdit(frameN);
  nloopsbox_->setObjectName(QStringLiteral("nloopsbox"));
  rowN->addWidget(nloopsbox_);
  rowN->addWidget(new QLabel(QStringLiteral("Times"), frameN));
  outer->addWidget(frameN);
  // The watcher rewrites the box in its CleanUpCount form; for example, "70000" becomes "65535"
  // and "0" becomes "1".
  WatchTextBox(nloopsbox_, [this] { nloopsbox_->setText(RepeatRules::CleanUpCount(nloopsbox_->text())); });

  auto* frameM = MakeFrame(this, QStringLiteral("FrameGetMMI"), QString());
  auto* colM = new QVBoxLayout(frameM);
  getmmi_ = new QCheckBox(QStringLiteral("Get repeat count from MMI"), frameM);
  getmmi_->setObjectName(QStringLiteral("getmmi"));
  colM->addWidget(getmmi_);
  auto* rowV = new QHBoxLayout;
  auto* lbl = new QLabel(QStringLiteral("Name"), frameM);
  lbl->setObjectName(QStringLiteral("lblvarname"));
  varname_ = new QComboBox(frameM);
  varname_->setObjectName(QStringLiteral("varname"));
  rowV->addWidget(lbl);
  rowV->addWidget(varname_);
  colM->addLayout(rowV);
  outer->addWidget(frameM);
  // `clicked` fires only on user clicks, not on setChecked, so ToControls sets the frame's state
  // itself.
  connect(getmmi_, &QCheckBox::clicked, this, [this](bool on) { on ? unblankmmiframe() : blankmmiframe(); });

  auto* frameD = MakeFrame(this, QStringLiteral("FrameDispMMI"), QString());
  auto* colD = new QVBoxLayout(frameD);
  dispCount_ = new QCheckBox(QStringLiteral("Display loop count on MMI line 4"), frameD);
  dispCount_->setObjectName(QStringLiteral("DispCount"));
  countDown_ = new QRadioButton(QStringLiteral("count down"), frameD);
  countDown_->setObjectName(QStringLiteral("CountDown"));
  countUp_ = new QRadioButton(QStringLiteral("count up"), frameD);
  countUp_->setObjectName(QStringLiteral("CountUp"));
  // The group makes the two direction options exclusive.
  auto* group = new QButtonGroup(this);
  group->addButton(countDown_);
  group->addButton(countUp_);
  colD->addWidget(dispCount_);
  colD->addWidget(countDown_);
  colD->addWidget(countUp_);
  outer->addWidget(frameD);
  connect(dispCount_, &QCheckBox::clicked, this, [this](bool on) {
    countUp_->setEnabled(on);
    countDown_->setEnabled(on);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  outer->addLayout(buttons);
}

// The typed count is in use, so the variable list is disabled.
void RepeatDialog::blankmmiframe() {
  varname_->setEnabled(false);
  nloopsbox_->setEnabled(true);
}

// The count comes from the panel, so the typed count is disabled.
void RepeatDialog::unblankmmiframe() {
  varname_->setEnabled(true);
  nloopsbox_->setEnabled(false);
}

void RepeatDialog::Activate(ProgLine& line) {
  // The variable list is filled once, before the base Activate loads the fields, so ToControls'
  // setCurrentIndex finds its items.
  if (varname_->count() == 0) varname_->addItems(PanelVarNames(State()));
  RulesDialog::Activate(line);
  // Focus and selection go to the count box only when the typed count is in use.
  if (!getmmi_->isChecked()) {
    nloopsbox_->setFocus();
    SelectAllText(nloopsbox_);
  }
}

void RepeatDialog::ToControls(const Fields& f) {
  nloopsbox_->setText(f.countText);
  // Neither option is selected for a direction other than 0 and 1.
  countUp_->group()->setExclusive(false);
  countUp_->setChecked(f.direction == 1);
  countDown_->setChecked(f.direction == 0);
  countUp_->group()->setExclusive(true);
  dispCount_->setChecked(f.dispCount);
  countUp_->setEnabled(f.dispCount);
  countDown_->setEnabled(f.dispCount);
  chkWait_->setChecked(f.wait);
  getmmi_->setChecked(f.fromPanel);
  f.fromPanel ? unblankmmiframe() : blankmmiframe();
  varname_->setCurrentIndex(f.var);
}

RepeatDialog::Fields RepeatDialog::FromControls() const {
  Fields f;
  f.countText = nloopsbox_->text();
  f.fromPanel = getmmi_->isChecked();
  // An empty list gives index -1, which is stored as 0.
  f.var = std::max(0, varname_->currentIndex());
  f.dispCount = dispCount_->isChecked();
  // Neither option checked gives -1, matching what Load gives for an unknown direction.
  f.direction = countUp_->isChecked() ? 1 : countDown_->isChecked() ? 0 : -1;
  f.wait = chkWait_->isChecked();
  return f;
}

}  // namespace kav
