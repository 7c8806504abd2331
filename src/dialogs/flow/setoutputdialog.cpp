/*
 * Builds the Set Output window. Picking a drive shows, places and captions the output options that
 * OutputsOf gives for that axis. The condition chosen decides, through PulseEnabled, whether the
 * pulse-width box is enabled. ToControls and FromControls move the fields to and from
 * SetOutputRules.
 */
#include "dialogs/flow/setoutputdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/axislistbox.h"
#include "dialogs/common/dialogsupport.h"
#include "dialogs/common/textbox.h"
#include "dialogs/flow/flowwidgets.h"

namespace kav {

SetOutputDialog::SetOutputDialog(AppState& st, QWidget* parent) : RulesDialog(st, QStringLiteral("SetOutput"), parent) {
  auto* outer = new QVBoxLayout(this);
  auto* label1 = new QLabel(QStringLiteral("Set an Output Terminal"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  outer->addWidget(label1);

  auto* frameDrive = MakeFrame(this, QStringLiteral("FrameDrive"), QStringLiteral("Drive"));
  auto* rowDrive = new QHBoxLayout(frameDrive);
  drive_ = new QComboBox(frameDrive);
  drive_->setObjectName(QStringLiteral("Drive"));
  rowDrive->addWidget(drive_);
  driveList_ = new AxisListBox(drive_, [this](int i) { AxisClicked(i); });
  outer->addWidget(frameDrive);

  // The output elements are placed by hand at the positions of the layout.
  outputFrame_ = MakeFrame(this, QStringLiteral("FrameOutput"), QStringLiteral("Output"));
  // The minimum size is given in twips and converted to pixels.
  outputFrame_->setMinimumSize(2100 / twips::kPerPixel, 900 / twips::kPerPixel);
  auto* outGroup = new QButtonGroup(this);
  // Buttons are keyed and given group ids by element number. Elements from 128 up are captioned
  // "Y" plus (element - 127), others as element + 1; for example, 130 shows "Y3" and 5 shows "6".
  for (int e : kOutputElements) {
    auto* b = new QRadioButton(outputFrame_);
    b->setObjectName(QStringLiteral("optout%1").arg(e));
    b->setText(e >= 128 ? QStringLiteral("Y%1").arg(e - 127) : QString::number(e + 1));
    outGroup->addButton(b, e);
    optout_[e] = b;
  }
  outer->addWidget(outputFrame_);

  auto* frameCond = MakeFrame(this, QStringLiteral("FrameCondition"), QStringLiteral("Condition"));
  auto* grid = new QGridLayout(frameCond);
  const char* conds[] = {"High (open)", "Low (closed)", "High Pulse", "Low Pulse"};
  for (int k = 0; k < 4; ++k) {
    optState_[k] = new QRadioButton(QString::fromLatin1(conds[k]), frameCond);
    optState_[k]->setObjectName(QStringLiteral("OptState%1").arg(k));
    // The four conditions fill two rows by two columns: 0 and 1 in the first column, 2 and 3 in
    // the second.
    grid->addWidget(optState_[k], k % 2, k / 2);
    connect(optState_[k], &QRadioButton::clicked, this, [this] { ConditionClicked(); });
  }
  outer->addWidget(frameCond);

  auto* framePw = MakeFrame(this, QStringLiteral("FramePulse"), QStringLiteral("Pulse Width"));
  auto* rowPw = new QHBoxLayout(framePw);
  pw_ = new QLineEdit(framePw);
  pw_->setObjectName(QStringLiteral("pw"));
  pw_->setMaximumWidth(70);
  rowPw->addWidget(pw_);
  rowPw->addWidget(new QLabel(QStringLiteral("milliseconds"), framePw));
  rowPw->addStretch();
  outer->addWidget(framePw);
  WatchTextBox(pw_, [this] { pw_->setText(SetOutputRules::CleanPulseWidth(pw_->text())); });
  // The callback cleans the pulse-width box and selects its text.
  UseInvisibleDefault([this] {
    pw_->setText(SetOutputRules::CleanPulseWidth(pw_->text()));
    SelectAllText(pw_);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  outer->addLayout(buttons);
}

void SetOutputDialog::AxisClicked(int index) {
  const OutputLayout l = OutputsOf(State(), index);
  // Elements 0..3 take their captions from this axis's layout.
  for (int k = 0; k < 4; ++k) optout_[k]->setText(l.captions[k]);
  // Every option is hidden first, so only the layout's `shown` entries are visible, at their twip
  // positions converted to pixels.
  for (auto& [e, b] : optout_) b->setVisible(false);
  for (const OutputPlace& p : l.shown) {
    QRadioButton* b = optout_[p.element];
    b->move(p.left / twips::kPerPixel, p.top / twips::kPerPixel);
    b->adjustSize();
    b->setVisible(true);
  }
}

void SetOutputDialog::ConditionClicked() {
  // The chosen condition is read back through FromControls.
  pw_->setEnabled(SetOutputRules::PulseEnabled(FromControls().ioCond));
}

void SetOutputDialog::Activate(ProgLine& line) {
  // The drive list is filled before the base Activate loads the fields, so ToControls can select
  // the line's axis.
  driveList_->Fill(AxisListNames(State(), HubEntry::With), line.Axis);
  RulesDialog::Activate(line);
}

void SetOutputDialog::ToControls(const Fields& f) {
  if (driveList_->Index() != f.axis) driveList_->Select(f.axis);
  // An ioNum that has no button leaves the checks as they are.
  if (auto it = optout_.find(f.ioNum); it != optout_.end()) it->second->setChecked(true);
  optState_[std::clamp(f.ioCond, 0, 3)]->setChecked(true);
  pw_->setText(f.pwText);
  // setChecked does not emit clicked, so the pulse box's enabled state is set here.
  ConditionClicked();
}

SetOutputDialog::Fields SetOutputDialog::FromControls() const {
  Fields f;
  f.axis = std::max(0, driveList_->Index());
  f.ioNum = 0;
  // The last checked button in key order wins; when none is checked, ioNum stays 0.
  for (const auto& [e, b] : optout_)
    if (b->isChecked()) f.ioNum = e;
  f.ioCond = 0;
  for (int k = 0; k < 4; ++k)
    if (optState_[k]->isChecked()) f.ioCond = k;
  f.pwText = pw_->text();
  return f;
}

}  // namespace kav
