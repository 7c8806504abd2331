/*
 * Builds one window for any member of the line-target family and lays out its controls from that
 * member's table row. Activate fills the axis list if the member has one, runs the base
 * activation, then loads the line-number box. ToControls and FromControls move the line text, the
 * wait box and the axis between the fields and the controls. A control the member lacks stays a
 * null pointer and is skipped.
 */
#include "dialogs/flow/linetargetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/common/axislist.h"
#include "dialogs/common/axislistbox.h"
#include "dialogs/common/linenumberbox.h"
#include "dialogs/flow/flowwidgets.h"

namespace kav {

LineTargetDialog::LineTargetDialog(AppState& st, LineMember m, QWidget* parent)
    : RulesDialog(st, QString::fromLatin1(MemberInfo(m).dialog), parent) {
  rules_ = LineTargetRules(m);
  const LineMemberInfo& info = MemberInfo(m);
  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  linenum_ = new QLineEdit(this);
  linenum_->setObjectName(QStringLiteral("linenum"));
  linenum_->setMaximumWidth(60);
  lineBox_ = new LineNumberBox(linenum_, info.clean, info.spin, [this] { return CurRow(); });
  QWidget* spin = lineBox_->MakeSpin(this);

  // If Moving puts the axis list inside its sentence, "If <axis> is moving go to line", so its
  // first text is a label in the row and not a heading.
  if (m == LineMember::IfMoving) {
    drive_ = new QComboBox(this);
    drive_->setObjectName(QStringLiteral("Drive"));
    driveList_ = new AxisListBox(drive_, {});
    row->addWidget(new QLabel(QString::fromLatin1(info.texts[0]), this));
    row->addWidget(drive_);
    row->addWidget(new QLabel(QString::fromLatin1(info.texts[1]), this));
  } else {
    outer->addWidget(MakeHeading(this, QString::fromLatin1(info.texts[0]), info.type));
    row->addWidget(new QLabel(QString::fromLatin1(info.texts[1]), this));
  }
  row->addWidget(linenum_);
  if (spin) row->addWidget(spin);
  row->addStretch();
  outer->addLayout(row);
  if (info.hasWait) {
    chkWait_ = new QCheckBox(QStringLiteral("Wait for all moves to finish"), this);
    chkWait_->setObjectName(QStringLiteral("ChkWait"));
    outer->addWidget(chkWait_);
  }
  if (m != LineMember::IfMoving && info.texts.size() > 2) {
    auto* note = new QLabel(QString::fromLatin1(info.texts[2]), this);
    note->setWordWrap(true);
    outer->addWidget(note);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  AddStandardButtons(buttons);
  outer->addLayout(buttons);
}

void LineTargetDialog::Activate(ProgLine& line) {
  // Fill gets the current axis names and line.Axis, and it runs before the base Activate, so the
  // list already has its entries at that point.
  if (driveList_) driveList_->Fill(AxisListNames(State()), line.Axis);
  RulesDialog::Activate(line);
  lineBox_->Load(line.GotoLine, CurRow());
}

void LineTargetDialog::ToControls(const Fields& f) {
  linenum_->setText(f.lineText);
  if (chkWait_) chkWait_->setChecked(f.wait);
  if (driveList_) driveList_->Select(f.axis);
}

LineTargetDialog::Fields LineTargetDialog::FromControls() const {
  Fields f;
  f.lineText = linenum_->text();
  // Only Go To has a wait box, so the other members always read true here; Store writes
  // ProceedAtOnce only for members whose row sets hasWait.
  f.wait = chkWait_ ? chkWait_->isChecked() : true;
  // An empty selection reads as -1, which is taken as axis 0.
  f.axis = driveList_ ? std::max(0, driveList_->Index()) : 0;
  return f;
}

}  // namespace kav
